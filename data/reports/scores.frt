[page]
title = Scoretabelle
margin = 12

[style]
table.list th, table.list td { font-size: 9pt; }
table.list th { vertical-align: bottom; }
table.list tr.last td { padding-bottom: 5px; border-bottom: 1px solid #000000; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "e_titel": "Paarturnier am 12.03.2026  Turnierleitung: Eva Lang\nTische: 2   Runden: 3   Boards: 24   Movement: A   Dateiname: play_7.dbf",
  "imps": false,
  "rows": [
    {"board": "1", "round": "1", "table": "1", "contract": "4 ♠ S =", "ends_board": false,
     "ns": {"number": "4", "names": "Meier, Hans - Müller, Eva", "score": "420", "mps": "2,0"},
     "ow": {"number": "1", "names": "Schulte-Oberbeck, Anna Maria - O'Neil, Pat", "score": "", "mps": "0,0"}},
    {"board": "1", "round": "1", "table": "2", "contract": "6 ♥ XX N -2", "ends_board": true,
     "ns": {"number": "3", "names": "Weiß, Jörg - Weiß, Gisela", "score": "", "mps": "0,0"},
     "ow": {"number": "2", "names": "Bach, Dr. Ute - von Arnim, Klaus", "score": "600", "mps": "2,0"}},
    {"board": "2", "round": "1", "table": "2", "contract": "NG", "ends_board": false,
     "ns": {"number": "3", "names": "Weiß, Jörg - Weiß, Gisela", "score": "60+", "mps": "1,2"},
     "ow": {"number": "2", "names": "Bach, Dr. Ute - von Arnim, Klaus", "score": "40-", "mps": "0,8"}}
  ]
}
