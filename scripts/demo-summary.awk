# Turns the headless demo's JSON lines into a short sentence for a person; the JSON itself stays
# what `--script` prints. Errors are passed through.
/"error"/ { print; failed = 1 }
/"TheManager.currentCarType"/ { car = tolower(value($0)) }
/"Car.speed"/ { v = value($0) + 0; if (v > top) top = v; last = v }
/"Car.distance"/ { driven = value($0) + 0 }
/"Car.position"/ { split(value($0), p, ", "); px[++n] = p[1]; pz[n] = p[3] }
/"scene": "Arena"/ { arena = 1 }
END {
  if (!arena) { print "The demo drive did not reach the arena."; exit 1 }
  stop = n >= 2 ? sqrt((px[n] - px[n - 1]) ^ 2 + (pz[n] - pz[n - 1]) ^ 2) : 0
  printf "Drove the %s %d m in the arena, top speed %d km/h, stopped in %d m%s.\n", (car == "" ? "car" : car),
         driven + 0.5, top + 0.5, stop + 0.5, (last < 1 ? "" : " (still rolling)")
  exit failed
}
function value(line) {
  sub(/.*"value": /, "", line); sub(/}$/, "", line); gsub(/"/, "", line); return line
}
