# Programming mode shows unsigned values, so ">>" shifts zeros in from the left, whatever bit 63 holds.
> {"click": {"action": "setMode", "value": "programmer"}}
> {"paste": {"text": "18446744073709551615"}}
> {"click": {"action": "progFunc", "value": "shr"}}
> {"paste": {"text": "60"}}
> {"click": {"action": "calculateProg"}}
= {"display": "15"}
> {"key": "Escape"}
> {"paste": {"text": "9223372036854775808>>1"}}
> {"key": "Enter"}
= {"display": "4611686018427387904"}
> {"click": {"action": "setBase", "value": "16"}}
> {"key": "Escape"}
> {"paste": {"text": "8000000000000000>>3F"}}
> {"key": "Enter"}
= {"display": "1"}
