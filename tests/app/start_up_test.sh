#!/usr/bin/env bash
# Start-up of the real program: command line, choice of the program's folder,
# start without a normal environment, and two copies at once.
#   start_up_test.sh LETTRIX GROUP   (GROUP: ligne-de-commande, dossier, reglages, environnement, deux-copies)
set -u
lettrix=$(readlink -f "${1:?program}")
group=${2:?group}
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "ÉCHEC : $*" >&2; failures=$((failures + 1)); }

# run NAME [env...] -- ARGS: runs the program with a clean, private environment
# (own HOME, runtime and temporary folders), keeps its status, output and errors.
# "-u NAME" leaves a variable out, "NAME=VALUE" sets one.
run() {
    local name=$1; shift
    declare -A vars=([PATH]="$PATH" [HOME]="$work/home" [XDG_RUNTIME_DIR]="$work/run" [TMPDIR]="$work/tmp"
        [QT_QPA_PLATFORM]=offscreen)
    while [ "$1" != "--" ]; do
        if [ "$1" = "-u" ]; then unset "vars[$2]"; shift 2; else vars[${1%%=*}]=${1#*=}; shift; fi
    done
    shift
    local assignments=() key
    for key in "${!vars[@]}"; do assignments+=("$key=${vars[$key]}"); done
    env -i "${assignments[@]}" "$lettrix" "$@" >"$work/$name.out" 2>"$work/$name.err"
    echo $? >"$work/$name.status"
}
status() { cat "$work/$1.status"; }
expect_status() { [ "$(status "$1")" = "$2" ] || fail "$1 : statut $(status "$1") au lieu de $2 ($(cat "$work/$1.err"))"; }
expect_out() { grep -qF -- "$2" "$work/$1.out" || fail "$1 : « $2 » manque dans la sortie : $(cat "$work/$1.out")"; }
expect_err() { grep -qF -- "$2" "$work/$1.err" || fail "$1 : « $2 » manque dans les erreurs : $(cat "$work/$1.err")"; }
mkdir -p "$work/home" "$work/run" "$work/tmp"
chmod 700 "$work/run"

case "$group" in
ligne-de-commande)
    # Usage and version need no display at all.
    run aide -u QT_QPA_PLATFORM -u DISPLAY -- --help
    expect_status aide 0; expect_out aide "Utilisation : lettrix"; expect_out aide "--dossier DOSSIER"
    expect_out aide "PARTIE.par"
    run version -u QT_QPA_PLATFORM -- --version
    expect_status version 0; expect_out version "lettrix (Motrellographe) "
    [ "$(wc -l <"$work/version.out")" = 1 ] || fail "version : une seule ligne attendue"
    for wrong in "--inconnue" "-x" "une.par en-trop" "--verifier une.par" "--dossier" "--dossier="; do
        run faux -- $wrong
        expect_status faux 2; expect_err faux "Utilisation : lettrix"
        [ -s "$work/faux.out" ] && fail "$wrong : rien n'est attendu sur la sortie"
    done
    expect_err faux "l'option --dossier demande un nom de dossier"
    run deux-parties -- une.par deux.par
    expect_err deux-parties "argument inattendu « deux.par »"
    run verifier-partie -- --verifier une.par
    expect_err verifier-partie "l'option --verifier n'ouvre aucune partie"
    run inconnue -- --dossier "$work/d" --inconnue
    expect_err inconnue "option inconnue « --inconnue »"
    [ -e "$work/d" ] && fail "une ligne de commande fausse ne crée aucun dossier"
    ;;
dossier)
    # The default: the user's data folder, made by the first start; the check only names
    # it and makes nothing at all, neither the folder nor the lock's.
    run premier -u XDG_RUNTIME_DIR -- --verifier
    expect_status premier 0
    expect_out premier "Dossier du jeu : $work/home/.local/share/lettrix (créé au premier lancement)"
    expect_out premier "Verrou : $work/home/.local/share/lettrix/.lettrix.lock"
    expect_out premier "Options : options par défaut"
    expect_out premier "Réglages : réglages par défaut"
    expect_out premier "Liste de mots : "; expect_out premier " mots)"
    made=$(find "$work/home" "$work/tmp" "$work/run" -mindepth 1)
    [ -z "$made" ] || fail "--verifier a créé : $made"
    mkdir -p "$work/home/.local/share/lettrix"
    run second -- --verifier
    expect_out second "Dossier du jeu : $work/home/.local/share/lettrix"
    grep -qF "premier lancement" "$work/second.out" && fail "second lancement : le dossier existait déjà"
    # XDG_DATA_HOME moves the user's data folder, as for every desktop program.
    run xdg XDG_DATA_HOME="$work/xdg" -- --verifier
    expect_out xdg "Dossier du jeu : $work/xdg/lettrix (créé au premier lancement)"
    # LETTRIX_DIR, then --dossier over it (a relative folder is taken from the current one).
    run variable LETTRIX_DIR="$work/variable" -- --verifier
    expect_out variable "Dossier du jeu : $work/variable (créé au premier lancement)"
    (cd "$work" && run ligne LETTRIX_DIR="$work/variable" -- --dossier portable/copie --verifier)
    expect_out ligne "Dossier du jeu : $work/portable/copie (créé au premier lancement)"
    (cd "$work" && run egal LETTRIX_DIR="$work/variable" -- --dossier="$work/egal" --verifier)
    expect_out egal "Dossier du jeu : $work/egal (créé au premier lancement)"
    for d in variable portable egal xdg; do [ -e "$work/$d" ] && fail "--verifier a créé $work/$d"; done
    # The player's files that exist are read from there.
    mkdir -p "$work/variable"
    printf 'Ilvan\r\n' >"$work/variable/option.ret"
    run options LETTRIX_DIR="$work/variable" -- --verifier
    expect_out options "Options : $work/variable/option.ret"
    # A folder that cannot be had: a French message and an error status.
    touch "$work/fichier"
    run fichier -- --dossier "$work/fichier/sous" --verifier
    expect_status fichier 1; expect_err fichier "Impossible de créer le dossier"
    run fichier-jeu -- --dossier "$work/fichier" --verifier
    expect_status fichier-jeu 1; expect_err fichier-jeu "n'est pas un dossier"
    ;;
reglages)
    # lettrix.ini lives in the user's configuration folder; one left in the game's folder
    # by an earlier version is moved there by the first start, and only then.
    data="$work/home/.local/share/lettrix"
    mkdir -p "$data"
    printf 'computerStrength=Expert\n' >"$data/lettrix.ini"
    run avant -- --verifier
    expect_out avant "Réglages : $data/lettrix.ini (déplacé dans $work/home/.config/lettrix/lettrix.ini au prochain lancement)"
    [ -e "$work/home/.config" ] && fail "--verifier a créé le dossier des réglages"
    start_and_stop() { # the real program, offscreen, for a moment
        env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" \
            QT_QPA_PLATFORM=offscreen "$@" timeout 4 "$lettrix" >"$work/lance.out" 2>"$work/lance.err"
        [ $? = 124 ] || fail "le programme s'est arrêté : $(cat "$work/lance.err")"
    }
    start_and_stop
    [ -e "$data/lettrix.ini" ] && fail "l'ancien lettrix.ini est resté dans le dossier du jeu"
    grep -qx "computerStrength=Expert" "$work/home/.config/lettrix/lettrix.ini" ||
        fail "lettrix.ini n'a pas été déplacé tel quel : $(cat "$work/home/.config/lettrix/lettrix.ini" 2>&1)"
    expect_err lance "réglages déplacés"
    run apres -- --verifier
    expect_out apres "Réglages : $work/home/.config/lettrix/lettrix.ini"
    # A file already in the configuration folder wins: an old one is left where it is.
    printf 'computerStrength=Amateur\n' >"$data/lettrix.ini"
    start_and_stop
    grep -qx "computerStrength=Expert" "$work/home/.config/lettrix/lettrix.ini" || fail "lettrix.ini remplacé par l'ancien"
    [ -e "$data/lettrix.ini" ] || fail "un ancien lettrix.ini a disparu alors que le nouveau existait"
    # XDG_CONFIG_HOME moves the configuration folder.
    run xdg XDG_CONFIG_HOME="$work/conf" -- --verifier
    expect_out xdg "Réglages : $data/lettrix.ini (déplacé dans $work/conf/lettrix/lettrix.ini au prochain lancement)"
    # A folder chosen by the player keeps its lettrix.ini: a portable copy stays whole.
    mkdir -p "$work/portable"
    printf 'displayScale=125\n' >"$work/portable/lettrix.ini"
    run portable -- --dossier "$work/portable" --verifier
    expect_out portable "Réglages : $work/portable/lettrix.ini"
    run variable LETTRIX_DIR="$work/portable" -- --verifier
    expect_out variable "Réglages : $work/portable/lettrix.ini"
    start_and_stop LETTRIX_DIR="$work/portable"
    [ -e "$work/portable/lettrix.ini" ] || fail "lettrix.ini a quitté le dossier choisi"
    ;;
environnement)
    # No display: a French message and an error status, never an abort.
    run sans-affichage -u QT_QPA_PLATFORM -- --dossier "$work/d"
    expect_status sans-affichage 1; expect_err sans-affichage "aucun affichage graphique n'est disponible"
    run affichage-absent QT_QPA_PLATFORM=xcb DISPLAY=:9999 -- --dossier "$work/d"
    expect_status affichage-absent 1; expect_err affichage-absent "aucun affichage graphique n'est disponible"
    # No HOME: the home folder comes from the user's account, and the terminal says so.
    run sans-home -u HOME LETTRIX_DIR="$work/d" -- --verifier
    expect_status sans-home 0; expect_err sans-home "la variable HOME n'est pas définie"
    # No runtime folder, or one that cannot be written: the lock lives in the program's folder anyway.
    run sans-runtime -u XDG_RUNTIME_DIR LETTRIX_DIR="$work/d" -- --verifier
    expect_status sans-runtime 0; expect_out sans-runtime "Verrou : $work/d/.lettrix.lock"
    touch "$work/pas-un-dossier"
    run runtime-fichier XDG_RUNTIME_DIR="$work/pas-un-dossier/run" LETTRIX_DIR="$work/d" -- --verifier
    expect_status runtime-fichier 0; expect_out runtime-fichier "Verrou : $work/d/.lettrix.lock"
    ;;
deux-copies)
    # Two copies started at the same instant: exactly one runs, the other says so.
    start() {
        env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" \
            QT_QPA_PLATFORM=offscreen LETTRIX_DIR="$work/d" "$lettrix" >"$work/$1.out" 2>"$work/$1.err" &
        pids+=($!)
    }
    start copie1; start copie2
    refused=0
    for _ in $(seq 1 100); do
        refused=$(grep -lF "Le programme est déja lancé." "$work/copie1.err" "$work/copie2.err" 2>/dev/null | wc -l)
        [ "$refused" -ge 1 ] && break
        sleep 0.1
    done
    sleep 0.5
    refused=$(grep -lF "Le programme est déja lancé." "$work/copie1.err" "$work/copie2.err" 2>/dev/null | wc -l)
    [ "$refused" = 1 ] || fail "deux copies : $refused refus au lieu d'un"
    run controle LETTRIX_DIR="$work/d" -- --verifier
    expect_status controle 3; expect_out controle "Le programme est déja lancé."
    # Another environment (no runtime folder, or another one) on the same folder is refused
    # too; a copy on another folder runs beside it.
    run sans-runtime -u XDG_RUNTIME_DIR LETTRIX_DIR="$work/d" -- --verifier
    expect_status sans-runtime 3
    mkdir -p "$work/run2" && chmod 700 "$work/run2"
    run autre-runtime XDG_RUNTIME_DIR="$work/run2" -- --dossier "$work/d" --verifier
    expect_status autre-runtime 3
    run autre-dossier LETTRIX_DIR="$work/d2" -- --verifier
    expect_status autre-dossier 0
    # A copy that died leaves its lock behind: the next start takes it over.
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
    pids=()
    run apres LETTRIX_DIR="$work/d" -- --verifier
    expect_status apres 0
    ;;
*)
    echo "groupe inconnu : $group" >&2
    exit 2
    ;;
esac
# A crash or an abort leaves its mark in a status above 128.
for f in "$work"/*.status; do
    [ -e "$f" ] || continue
    [ "$(cat "$f")" -lt 128 ] || fail "$(basename "$f" .status) : arrêt brutal (statut $(cat "$f"))"
done
[ "$failures" = 0 ] && echo "$group : ok"
exit $((failures > 0))
