[page]
title = Privatscores
margin = 10

[style]
h2 { margin-top: 0; }
table.list th, table.list td { font-size: 8pt; }
table.tight td { padding-top: 0; padding-bottom: 0; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "e_titel": "Paarturnier am 12.03.2026  Turnierleitung: Eva Lang\nTische: 2   Runden: 3   Boards: 24   Movement: A   Id: 7",
  "imps": false, "maxmps": 2,
  "cards": [
    {"pair": "4", "names": "Meier, Hans - Müller, Eva",
     "ranked": {"platz": 2, "punkte": "24,0", "prozent": "50,0", "cps": 3},
     "rows": [
       {"board": 1, "round": 1, "pairdir": "NS", "oppo": "1", "opponents": "Schulte-Oberbeck, Anna Maria - O'Neil, Pat", "contract": "4 ♠ S =", "score": "420", "mps": "2,0", "share": "100"},
       {"board": 9, "round": 2, "pairdir": "OW", "oppo": "3", "opponents": "Weiß, Jörg - Weiß, Gisela", "contract": "3 ♦ X W -2", "score": "-500", "mps": "0,0", "share": "0"},
       {"board": 9, "round": 2, "pairdir": "", "oppo": "", "opponents": "", "contract": "Strafe", "score": "-25%", "mps": "-0,5", "share": ""}
     ]}
  ]
}
