# Rates younger than an hour are used without asking again, in the same run or the next; the refresh
# key asks at once, keeps the chosen units, and puts at most one request on the service.
> {"now": "2026-12-16T09:00:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
> {"select": {"box": "category", "item": "currency"}}
> {"rates": {"body": "{\"date\":\"2026-12-16\",\"rates\":{\"EUR\":0.5,\"GBP\":0.25,\"JPY\":100}}"}}
> {"now": "2026-12-16T09:59:59Z"}
> {"select": {"box": "category", "item": "length"}}
> {"select": {"box": "category", "item": "currency"}}
= {"effects": {"ratesRequest": null}, "convert": {"ratesNote": "Rates of 2026-12-16", "categoryTrigger": "Currency"}}

! restart
> {"now": "2026-12-16T09:30:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
> {"select": {"box": "category", "item": "currency"}}
= {"effects": {"ratesRequest": null}, "convert": {"ratesNote": "Rates of 2026-12-16", "fromMenu": ["EUR", "GBP", "JPY", "USD"]}}
> {"select": {"box": "to", "item": "JPY"}}
> {"click": {"action": "append", "value": "2"}}
= {"convert": {"outText": "400 JPY"}}
# The refresh key asks at once, fresh or not; a second press while it runs asks nothing more.
> {"click": {"action": "refreshRates"}}
= {"effects": {"ratesRequest": "https://api.frankfurter.app/latest?from=USD"}, "convert": {"ratesNote": "Updating…", "categoryTrigger": "Currency"}}
> {"click": {"action": "refreshRates"}}
= {"effects": {"ratesRequest": null}}
> {"rates": {"body": "{\"date\":\"2026-12-16\",\"rates\":{\"EUR\":0.25,\"JPY\":100}}"}}
= {"convert": {"ratesNote": "Rates of 2026-12-16", "from": "EUR", "to": "JPY", "outText": "800 JPY", "fromMenu": ["EUR", "JPY", "USD"]}}
# A unit the new table lacks gives way to the menu's first ones.
> {"select": {"box": "to", "item": "USD"}}
> {"click": {"action": "refreshRates"}}
> {"rates": {"body": "{\"date\":\"2026-12-16\",\"rates\":{\"CHF\":1,\"EUR\":0.25}}"}}
= {"convert": {"from": "EUR", "to": "USD", "fromMenu": ["CHF", "EUR", "USD"]}}
> {"click": {"action": "refreshRates"}}
> {"rates": {"body": "{\"date\":\"2026-12-16\",\"rates\":{\"CHF\":1}}"}}
= {"convert": {"from": "CHF", "to": "USD"}}
# Only the Currency view refreshes: the key does nothing in another category.
> {"select": {"box": "category", "item": "length"}}
> {"click": {"action": "refreshRates"}}
= {"effects": {"ratesRequest": null}}
# An hour after the last answer, choosing Currency asks again.
> {"now": "2026-12-16T10:30:00Z"}
> {"select": {"box": "category", "item": "currency"}}
= {"effects": {"ratesRequest": "https://api.frankfurter.app/latest?from=USD"}}
