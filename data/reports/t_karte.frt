[page]
title = Tischkarte
margin = 10

[style]
.seat { font-size: 30pt; font-weight: bold; }
h1 { font-size: 26pt; }
table.list th, table.list td { text-align: center; }
td { font-size: {{fontsize}}pt; }
.note { margin-top: 10px; font-weight: bold; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "ctischnr": 1,
  "movementtext": "Howell A",
  "fontsize": 13,
  "boardtausch": "Boards im Austausch mit Tisch 2",
  "rows": [
    {"ruli": 1, "nsli": 8, "ewli": 1, "boli": "1-3"},
    {"ruli": 2, "nsli": 2, "ewli": 8, "boli": "4-6", "turned": true}
  ]
}
