#!/usr/bin/env bash
# webopen started from a terminal: its help and version without a display, a wrong
# command line, and a start without any display (a French message, never an abort).
#   webopen_test.sh WEBOPEN
set -u
webopen=$(readlink -f "${1:?program}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "ÉCHEC : $*" >&2; failures=$((failures + 1)); }
# run NAME ARGS...: no display at all, a private home; keeps status, output and errors.
run() {
    local name=$1; shift
    env -i PATH="$PATH" HOME="$work" "$webopen" "$@" >"$work/$name.out" 2>"$work/$name.err"
    echo $? >"$work/$name.status"
}
check() { # NAME STATUS FILE TEXT
    [ "$(cat "$work/$1.status")" = "$2" ] || fail "$1 : statut $(cat "$work/$1.status") au lieu de $2"
    grep -qF -- "$4" "$work/$1.$3" || fail "$1 : « $4 » manque : $(cat "$work/$1.$3")"
}
run aide --help;          check aide 0 out "Utilisation : webopen"
run aide-courte -h;       check aide-courte 0 out "--version"
run version --version;    check version 0 out "webopen (Motrellographe) "
run faux --inconnue;      check faux 2 err "option inconnue « --inconnue »"
run adresse https://exemple.fr; check adresse 2 err "argument inattendu"
run sans-affichage;       check sans-affichage 1 err "aucun affichage graphique n'est disponible"
env -i PATH="$PATH" HOME="$work" QT_QPA_PLATFORM=xcb DISPLAY=:9999 "$webopen" >"$work/absent.out" 2>"$work/absent.err"
echo $? >"$work/absent.status"
check absent 1 err "aucun affichage graphique n'est disponible"
[ "$failures" = 0 ] && echo "webopen : ok"
exit $((failures > 0))
