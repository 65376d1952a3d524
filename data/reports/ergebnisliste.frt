[page]
title = Ergebnis

[style]
table.list td { font-size: 11pt; }
table.list th.names, table.list td.names { padding-left: 16px; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "e_titel": "Paarturnier am 12.03.2026  Turnierleitung: Eva Lang\nTische: 2   Runden: 3   Boards: 24   Movement: A",
  "t_name": "Frühjahrspokal", "gruppe": "", "linie": "", "overall": false, "individual": false, "imps": false,
  "rows": [
    {"platz": 1, "paar": "Schulte-Oberbeck, Anna Maria - O'Neil, Pat", "prozent": "62,5", "punkte": "30,0", "runden": 3, "cps": "7", "paarnr": "1"},
    {"platz": 2, "paar": "Meier, Hans - Müller, Eva", "prozent": "50,0", "punkte": "24,0", "runden": 3, "cps": "3", "paarnr": "4"},
    {"platz": 2, "paar": "Weiß, Jörg - Weiß, Gisela", "prozent": "50,0", "punkte": "24,0", "runden": 3, "cps": "3", "paarnr": "3"},
    {"platz": 4, "paar": "Bach, Dr. Ute - von Arnim, Klaus", "prozent": "37,5", "punkte": "18,0", "runden": 3, "cps": "", "paarnr": "2"}
  ]
}
