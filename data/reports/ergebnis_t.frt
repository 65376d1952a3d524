[page]
title = Teamergebnis

[style]
table.list td { font-size: 11pt; }
table.list th.names, table.list td.names { padding-left: 16px; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "e_titel": "Teamturnier am 12.03.2026  Turnierleitung: Eva Lang\nTische: 3   Runden: 2   Boards: 24   Movement: Schweizer   Dateiname:res_7.dbf",
  "t_name": "Frühjahrspokal", "gruppe": "", "overall": false,
  "rows": [
    {"platz": "1", "team_nr": 3, "names": "Meier/Müller/Weiß/Weiß", "punkte": "29,28", "cps": "20"},
    {"platz": "2", "team_nr": 1, "names": "Dr. Bach/von Arnim/Lang/O'Neil", "punkte": "18,22", "cps": "12"},
    {"platz": "3", "team_nr": 2, "names": "Schulte-Oberbeck/Kern/Roth/Sommer", "punkte": "12,50", "cps": ""}
  ]
}
