[page]
title = Aushang

[style]
td { font-size: 12pt; }
table.list th.seat, table.list td.seat { padding-left: 16px; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "e_titel": "Clubturnier am 12.03.2026",
  "pt_nr": "Paar-Nr.",
  "e_sort": "Sortierung: Alphabetisch von links nach rechts und dann von oben nach unten",
  "rows": [
    {"name1": "Bach, Dr. Ute", "name2": "von Arnim, Klaus", "p_nummer": 2, "t_nummer": "2", "richtung": "Ost/West"},
    {"name1": "Meier, Hans", "name2": "Müller, Eva", "p_nummer": 4, "t_nummer": "1", "richtung": "Nord/Süd"}
  ]
}
