[page]
title = Boardkarten
margin = 10

[style]
table.deal { margin-bottom: 6px; }
table.deal p { margin: 0; }
td.line { font-size: 11pt; }

[sample]
{
  "lines": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}],
  "boards": [
    {"board": 1, "vtext": "keiner", "dealer": "Nord",
     "N": [{"sign":"♠","cards":"AKD5"},{"sign":"♥","cards":"T92"},{"sign":"♦","cards":"B4"},{"sign":"♣","cards":"8763"}],
     "E": [{"sign":"♠","cards":"B9"},{"sign":"♥","cards":"AKD8763"},{"sign":"♦","cards":"-"},{"sign":"♣","cards":"T542"}],
     "S": [{"sign":"♠","cards":"T876"},{"sign":"♥","cards":"B"},{"sign":"♦","cards":"AKT98"},{"sign":"♣","cards":"AK9"}],
     "W": [{"sign":"♠","cards":"432"},{"sign":"♥","cards":"54"},{"sign":"♦","cards":"D76532"},{"sign":"♣","cards":"DB"}]},
    {"board": 2, "vtext": "NS", "dealer": "Ost",
     "N": [{"sign":"♠","cards":"T3"},{"sign":"♥","cards":"AK5"},{"sign":"♦","cards":"D9842"},{"sign":"♣","cards":"K76"}],
     "E": [{"sign":"♠","cards":"AKB982"},{"sign":"♥","cards":"7"},{"sign":"♦","cards":"KT5"},{"sign":"♣","cards":"A32"}],
     "S": [{"sign":"♠","cards":"D5"},{"sign":"♥","cards":"DBT94"},{"sign":"♦","cards":"B76"},{"sign":"♣","cards":"D85"}],
     "W": [{"sign":"♠","cards":"764"},{"sign":"♥","cards":"8632"},{"sign":"♦","cards":"A3"},{"sign":"♣","cards":"BT94"}]}
  ]
}
