[page]
title = Rangliste

[style]
table.list th.name, table.list td.name { padding-left: 20px; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "datum": "31.12.2026",
  "rows": [
    {"nr": 1, "name": "Müller, Eva", "dbv_nr": 20417, "prozent": "58,4", "turniere": 61, "cps": 912},
    {"nr": 2, "name": "Meier, Hans", "dbv_nr": 8133, "prozent": "55,0", "turniere": 48, "cps": 530},
    {"nr": 3, "name": "Schulte-Oberbeck, Anna Maria", "dbv_nr": 41760, "prozent": "47,9", "turniere": 7, "cps": 23}
  ]
}
