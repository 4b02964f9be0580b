# Turns the headless demo's JSON lines into a short sentence for a person; the JSON itself stays
# what `--script` prints. Errors are passed through.
/"error"/ { print; failed = 1 }
/"TheManager.currentCarType"/ { car = tolower(value($0)) }
/"key": "Cash"/ { cash[++cashes] = value($0) + 0 }
/"Car.speed"/ { v = value($0) + 0; if (v > top) top = v; last = v }
/"Car.distance"/ { driven = value($0) + 0 }
/"MenuController.bestDriftScore"/ { drift = value($0) + 0 }
/"scene": / { scene = value($0); if (scene == "Freeroam2") city = 1; if (city && scene == "MainGarage") back = 1 }
END {
  if (!city) { print "The demo drive did not reach the city."; exit 1 }
  printf "Booted into the garage with %d cash and drove the %s into the city: top speed %d km/h, ", cash[1],
         (car == "" ? "car" : car), top + 0.5
  if (drift >= 1) printf "a %d m drift that paid %d cash, ", drift, cash[2] - cash[1]
  printf "stopped %d m from the start%s", driven + 0.5, (last < 2 ? "" : " (still rolling)")
  if (back) printf "; back in the garage with %d cash", cash[cashes]
  print "."
  exit failed
}
function value(line) {
  sub(/.*"(value|scene)": /, "", line); sub(/}$/, "", line); gsub(/"/, "", line); return line
}
