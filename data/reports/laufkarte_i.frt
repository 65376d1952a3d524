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
  "typ": "IA",
  "size": 8,
  "runden": 2,
  "cards": [
    {"spieler": 3, "name": "Meier, Hans", "rows": [{"runde": 1, "tischnr": 2, "richtung": "N", "mit": 5, "gegen": "1/8", "boards": "1-2"}, {"runde": 2, "pause": true, "boards": "Pause"}]}
  ]
}
