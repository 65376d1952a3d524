[page]
title = Tischkarte
margin = 10

[style]
.seat { font-size: 30pt; font-weight: bold; }
.word { font-size: 36pt; }
.table { font-size: 170pt; font-weight: bold; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "ctischnr": 1
}
