# Sourced by the window tests: checks that a window can be opened here, then starts a private
# Xvfb and points DISPLAY at it. Needs `bin` (the program) and `tmp` (a scratch folder); sets
# `xpid`, which the caller's cleanup kills. A test that cannot run here exits 0 saying why.
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 0; }
# The front end is linked in, or a module beside the program that it opens for a window.
{ ldd "$bin" | grep -q libSDL2 || [ -e "$(dirname "$bin")/countertop-frontend.so" ]; } ||
  { echo "skipped: built without the front end"; exit 0; }

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$tmp/display" 2>/dev/null &
xpid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(tr -d '\n ' <"$tmp/display")" SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY
