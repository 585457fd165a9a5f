# The AT-SPI side of a test session: what it needs, and the AT-SPI bus and registry started on
# the run's own session bus, as a desktop starts them for a screen reader.
# Source after scripts/lib/xvfb.sh (wait_for, session_bus_start) and call session_bus_start first.
# shellcheck shell=bash

# Exits 77 (skipped) when a tool an AT-SPI test needs is missing: the bus launcher, Debian's
# Python with the AT-SPI bindings (whatever python3 comes first in PATH), dbus-send.
atspi_requis() {
    local manque=""
    command -v dbus-send >/dev/null || manque="dbus-send"
    [ -x /usr/libexec/at-spi-bus-launcher ] || manque="at-spi2-core"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || manque="python3-pyatspi"
    [ -z "$manque" ] || { echo "SKIP: $manque missing (scripts/install-deps.sh e2e)"; exit 77; }
}

# The desktop of a screen-reader test, nothing of the one it runs in seen or disturbed: a scratch
# folder $work (removed at the end), a session bus and an X server of the run's own (of $1, WxHxD),
# and every place the programs keep things in the scratch folder. The AT-SPI bus comes next
# (atspi_demarre), once whatever else the desktop needs (a window manager) is there.
session_de_lecteur() {
    work="$(mktemp -d)"
    on_exit "rm -rf '$work'"
    session_bus_start || { echo "FAIL: the session bus did not start"; exit 1; }
    xvfb_start "$1" || { echo "FAIL: Xvfb did not start"; exit 1; }
    export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
}

_atspi_bus_pret() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# Starts the AT-SPI bus launcher (tied to this script) and waits until it answers; its output goes
# to $1 (default /dev/null).
atspi_demarre() {
    local journal="${1:-/dev/null}"
    start_tied lanceur /usr/libexec/at-spi-bus-launcher --launch-immediately >"$journal" 2>&1
    if ! wait_for 10 _atspi_bus_pret; then
        echo "FAIL: the AT-SPI bus did not start"
        [ "$journal" = /dev/null ] || cat "$journal"
        exit 1
    fi
}
