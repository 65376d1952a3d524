[page]
title = Laufkarten
margin = 12

[style]
h1 { font-size: 15pt; }
table.list th, table.list td { text-align: center; }
td { font-size: 11pt; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "gruppe": "A",
  "typ": "M",
  "size": 4,
  "runden": 2,
  "cards": [
    {"paarnr": 3, "name": "Meier, Hans / Müller, Eva", "rows": [{"runde": 1, "tischnr": 3, "richtung": "NS", "gegen": "6", "boards": "5-6"}, {"runde": 2, "tischnr": 1, "richtung": "OW", "gegen": "8", "boards": "3-4"}]}
  ]
}
