# The Currency category names the rates in force: built in until a refresh succeeds, then the day the
# service gives. Other categories name none.
> {"click": {"action": "setMode", "value": "convert"}}
= {"convert": {"ratesNote": null}}
> {"select": {"box": "category", "item": "currency"}}
= {"convert": {"ratesNote": "Built-in rates"}}
> {"rates": {"error": "no route to host"}}
= {"convert": {"ratesNote": "Built-in rates"}}
> {"select": {"box": "category", "item": "currency"}}
> {"rates": {"body": "{\"amount\":1.0,\"base\":\"USD\",\"date\":\"2026-12-15\",\"rates\":{\"EUR\":0.5}}"}}
= {"convert": {"ratesNote": "Rates of 2026-12-15"}}
> {"select": {"box": "category", "item": "length"}}
= {"convert": {"ratesNote": null}}
