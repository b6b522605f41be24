# A damaged rates file never stops the calculator: it is set aside, never over an earlier copy, the run
# starts with the built-in rates and the window says so once.
! file cache/rates.json "{\"format\": \"vantrel-calc rates\", \"version\": 1, \"fetchedAt\": 17"
= {"notice": "The kept currency rates were damaged (it is not complete JSON); the file kept as rates.json.corrupt, using the built-in rates"}
> {"now": "2026-12-16T09:00:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
= {"notice": null}
> {"select": {"box": "category", "item": "currency"}}
= {"convert": {"ratesNote": "Updating…", "categoryTrigger": "Currency (Updating...)"}}
> {"rates": {"error": "no route to host"}}
= {"convert": {"ratesNote": "Built-in rates · offline"}}
! exists cache/rates.json.corrupt
! missing cache/rates.json

# Damaged again, in another way: the earlier copy stays as it was.
! restart
! file cache/rates.json "{\"format\": \"vantrel-calc rates\", \"version\": 1, \"fetchedAt\": 0, \"date\": null, \"dollarsPerUnit\": {\"EUR\": -1}}"
= {"notice": "The kept currency rates were damaged (a rate is not one); the file kept as rates.json.corrupt.1, using the built-in rates"}
> {"now": "2026-12-16T09:00:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
> {"select": {"box": "category", "item": "currency"}}
> {"rates": {"body": "{\"date\":\"2026-12-16\",\"rates\":{\"EUR\":0.5}}"}}
= {"convert": {"ratesNote": "Rates of 2026-12-16"}}
! exists cache/rates.json.corrupt
! exists cache/rates.json.corrupt.1
! exists cache/rates.json

# The good file written since is read at the next start.
! restart
= {"notice": null}
> {"now": "2026-12-16T09:10:00Z"}
> {"click": {"action": "setMode", "value": "convert"}}
> {"select": {"box": "category", "item": "currency"}}
= {"convert": {"ratesNote": "Rates of 2026-12-16", "fromMenu": ["EUR", "USD"]}, "effects": {"ratesRequest": null}}

# With the kept history damaged too, the window tells of the history; both are set aside.
! restart
! file cache/rates.json "not json"
! file state/history.json "not json either"
= {"notice": "The kept history was damaged (it is not complete JSON); 0 entries recovered, the file kept as history.json.corrupt", "keepHistory": true}
! exists cache/rates.json.corrupt.2
! exists state/history.json.corrupt
