#!/bin/sh
# Two game processes and the broker on loopback play an online ball match: the host hosts, the
# joiner follows its invite, both log every score; the host restarts the finished match and
# quits, and the joiner takes over as server.
# Usage: two_process_match.sh STEAM_BROKER SCRIPTED_GAME
set -u
broker=$1
game=$2
work=$(mktemp -d)
bpid= hpid= jpid=
cleanup() {
  for p in $hpid $jpid $bpid; do kill "$p" 2>/dev/null; done
  [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for side in host joiner; do echo "== $side"; grep -E "BALL|SWITCHED|Received input|Lobby|JOIN|PLAYER" "$work/$side.log" | tail -40; done
  exit 1
}

"$broker" 0 > "$work/broker.out" 2> "$work/broker.err" &
bpid=$!
for i in $(seq 50); do [ -s "$work/broker.out" ] && break; sleep 0.1; done
port=$(head -n 1 "$work/broker.out")
[ -n "$port" ] || fail "the broker did not start"

host=76561198000000001
joiner=76561198000000002
setup() {  # side user persona script [inviter]
  mkdir -p "$work/$1/kelbrant"
  printf '[steam]\nuser=%s\npersona=%s\nbroker_port=%s\ninviter=%s\n' "$2" "$3" "$port" "${5:-0}" \
    > "$work/$1/kelbrant/steam_standin.ini"
  printf '[ballmode]\nmaxScore=3\nballs=2\nplayerHp=1\n' > "$work/$1/kelbrant/kelbSteam.ini"
  printf "$4" > "$work/$1/kelbrant/input_script.txt"
}
setup host $host Hoggy 'at 150 ball\nat 240 host\nover key 13\nrestarted quit\nat 10800 quit\n'
setup joiner $joiner Snout 'every 47 key 38\nserving quit\nat 12000 quit\n' $host

run() { XDG_DATA_HOME="$work/$1" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" > "$work/$1.log" 2>&1; }
run host & hpid=$!
run joiner & jpid=$!
wait $hpid || fail "the host ended badly"
hpid=
wait $jpid || fail "the joiner ended badly"
jpid=

grep -q "Received input: 38" "$work/host.log" || fail "the host never got the joiner's input"
grep -q "PLAYER JOINED!" "$work/host.log" || fail "nobody joined the host"
grep -q "SWITCHED TO SERVER" "$work/joiner.log" || fail "the joiner did not take over"
hw=$(grep "BALL WINNER" "$work/host.log")
jw=$(grep "BALL WINNER" "$work/joiner.log")
[ -n "$hw" ] || fail "the host's match never ended"
[ "$hw" = "$jw" ] || fail "winners differ: '$hw' and '$jw'"
grep "BALL SCORES" "$work/host.log" > "$work/host.scores"
[ -s "$work/host.scores" ] || fail "the host logged no score"
while read -r line; do
  grep -qF "$line" "$work/joiner.log" || fail "the joiner never saw '$line'"
done < "$work/host.scores"
[ "$(tail -n 1 "$work/host.scores")" = "$(grep "BALL SCORES" "$work/joiner.log" | tail -n 1)" ] ||
  fail "the last scores differ"
sed -n '/BALL WINNER/,$p' "$work/joiner.log" | grep -q "Handling action: 1 code: 0 value: 0" ||
  fail "the joiner never heard the restart"
echo "both saw $(tail -n 1 "$work/host.scores"), $hw"
