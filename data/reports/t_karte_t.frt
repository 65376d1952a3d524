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
  "movementtext": "RR AWLM Std.",
  "fontsize": 13,
  "boardtausch": "",
  "rows": [
    {"ruli": 1, "ewli": 2, "boli": "1-4", "mischenli": "Ja", "ewgotoli": "5", "ewnexttab": "5"}
  ]
}
