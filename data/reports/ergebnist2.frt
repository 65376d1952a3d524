[page]
title = Teamkämpfe
orientation = landscape

[style]
tr.sum { background-color: #e6e6e6; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "e_titel": "Teamturnier am 12.03.2026  Turnierleitung: Eva Lang\nTische: 4   Runden: 3   Boards: 6   Movement: RR parallel   Turnierid: 7",
  "single": true,
  "rows": [
    {"summary": false, "runde": "1", "boards": "1",
     "home": {"team": 1, "played": "4 P S +1", "score": "450", "imps": "11"},
     "visit": {"team": 4, "played": "6 P N -1", "score": "-50", "imps": ""}},
    {"summary": false, "runde": "1", "boards": "2",
     "home": {"team": 1, "played": "PASS", "score": "", "imps": ""},
     "visit": {"team": 4, "played": "2 C N =", "score": "110", "imps": "3"}},
    {"summary": true, "runde": "1", "boards": "1-2",
     "home": {"team": 1, "names": "Meier/Müller/Weiß/Weiß", "imps": "11", "spielp": "15,50"},
     "visit": {"team": 4, "names": "Dr. Bach/von Arnim/Lang/O'Neil", "imps": "3", "spielp": "4,50"}}
  ]
}
