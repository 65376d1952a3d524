[page]
title = Urkunde

[style]
p { font-family: "Times New Roman", "Liberation Serif"; font-size: 20pt; margin-bottom: 8px; }
p.club { font-size: 22pt; }
p.title { font-size: 64pt; font-weight: bold; }
p.suits, span.red { font-size: 30pt; }
p.winner { font-size: 26pt; font-weight: bold; }
p.place { font-size: 26pt; }
p.signature { font-size: 12pt; }

[sample]
{
  "club": "Bridgeclub Musterstadt",
  "t_name": "Frühjahrspokal", "datum": "12.03.2026", "leiter": "Eva Lang", "errang": "errang das Paar",
  "urkunde": [
    {"paar": "Schulte-Oberbeck, Anna Maria - O'Neil, Pat", "cplatz": "den 1. Platz von 14 Paaren"},
    {"paar": "Meier, Hans - Müller, Eva", "cplatz": "einen 2. Platz von 14 Paaren"}
  ]
}
