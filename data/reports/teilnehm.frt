[page]
title = Teilnehmerliste

[style]
table.list th.second, table.list td.second { padding-left: 20px; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "e_titel": "Paarturnier am 12.03.2026  Turnierleitung: Eva Lang\nTische: 2   Runden: 3   Boards: 24   Movement: A   Dateiname:tn_7.dbf\nGesamteinnahmen: 23,50 €",
  "gruppe": "A", "teams": false, "individual": false,
  "rows": [
    {"id": 1, "name1": "Meier, Hans", "geld1": "2,50", "name2": "Müller, Eva", "geld2": "2,50", "p_nummer": 4, "t_nummer": 1, "richtung": "NS"},
    {"id": 2, "name1": "Schulte-Oberbeck, Anna Maria", "geld1": "2,50", "name2": "O'Neil, Pat", "geld2": "6,00", "p_nummer": 1, "t_nummer": 1, "richtung": "OW"},
    {"id": 3, "name1": "Weiß, Jörg", "geld1": "2,50", "name2": "Weiß, Gisela", "geld2": "2,50", "p_nummer": 3, "t_nummer": 2, "richtung": "NS"},
    {"id": 4, "name1": "Bach, Dr. Ute", "geld1": "2,50", "name2": "von Arnim, Klaus", "geld2": "2,50", "p_nummer": 2, "t_nummer": 2, "richtung": "OW"}
  ]
}
