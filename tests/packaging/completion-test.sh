#!/usr/bin/env bash
# Calls the bash completion of zendal-cli with partial command lines and checks what it offers.
# Usage: completion-test.sh COMPLETION_SCRIPT ZENDAL_CLI SCHEMAS_FOLDER FIELD_TABLE_SOURCE
set -uo pipefail
completion=$1
cli=$2
schemas=$3
# shellcheck source=cli-options.sh
source "$(dirname "$0")/cli-options.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/schemas" "$work/other/schemas" "$work/pages"
cp "$schemas"/*.zds "$work/home/schemas/"
touch "$work/other/schemas/Only Here.zds" "$work/pages/page.html" "$work/pages/notes.txt"
export ZENDAL_HOME=$work/home

# shellcheck source=/dev/null
source "$completion"

failures=0

# complete LINE: the offers for LINE, the word being completed being its last (empty after a
# trailing blank), one per line, sorted. A blank after a backslash is part of its word.
complete_line() {
    local line=${1//\\ /$'\x01'} i
    read -r -a COMP_WORDS <<<"$line"
    if [[ $line == *' ' ]]; then
        COMP_WORDS+=("")
    fi
    for i in "${!COMP_WORDS[@]}"; do
        COMP_WORDS[i]=${COMP_WORDS[i]//$'\x01'/\\ }
    done
    COMP_WORDS[0]=$cli
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$1
    COMP_POINT=${#1}
    COMPREPLY=()
    _zendal_cli
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}

# expect LINE WORD...: the offers for LINE are exactly WORD...
expect() {
    local line=$1
    shift
    local got want
    got=$(complete_line "$line")
    want=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
    if [[ $got != "$want" ]]; then
        echo "FAIL: '$line' offers [${got//$'\n'/, }], expected [${want//$'\n'/, }]"
        failures=$((failures + 1))
    fi
}

# expect_some LINE WORD...: the offers for LINE include WORD...
expect_some() {
    local line=$1
    shift
    local got word
    got=$(complete_line "$line")
    for word in "$@"; do
        if ! grep -qxF -- "$word" <<<"$got"; then
            echo "FAIL: '$line' does not offer '$word' (offers [${got//$'\n'/, }])"
            failures=$((failures + 1))
        fi
    done
}

expect "zendal-cli up" update
expect "zendal-cli --" --home --help --version
expect_some "zendal-cli " read tags update keywords merge-keywords analyse audit spell check \
    tokens schema dct
expect "zendal-cli --home $work/home s" schema spell
expect "zendal-cli update page.html --in" --in-place
expect "zendal-cli update page.html --no-" --no-backup --no-pragma
expect "zendal-cli spell --c" --classic --complete
expect "zendal-cli read --le" --lengths
expect "zendal-cli update page.html --og-s" --og-site-name
expect "zendal-cli tags --twitter-card " ""
expect "zendal-cli read --title " ""
expect "zendal-cli tags --schema " "Dublin Core" "Social and Site"
expect "zendal-cli tags --schema Dublin\\ " "Dublin Core"
expect "zendal-cli --home $work/other read --schema " "Only Here"
expect "zendal-cli schema " list show save delete
expect "zendal-cli schema show So" "Social and Site"
expect "zendal-cli schema list " ""
expect "zendal-cli read $work/pages/pa" "$work/pages/page.html"
expect "zendal-cli audit --" --json --html --help
expect "zendal-cli audit $work/pa" "$work/pages"
expect "zendal-cli update --from $work/pages/pa" "$work/pages/page.html"
expect_some "zendal-cli update --f" --from

# --language offers the languages of the program's dictionaries, as --version lists them.
languages=$("$cli" --version | sed -n 's/^Dictionaries: *//p')
read -r -a language_list <<<"$languages"
expect "zendal-cli spell --language " "${language_list[@]}"
expect_some "zendal-cli check --language en" en-us
expect_some "zendal-cli update --language " en-us

# Every option in a command's usage is offered, and the field options where they apply.
for command in read tags update analyse; do
    # shellcheck disable=SC2046
    expect_some "zendal-cli $command -" $(field_options "$4")
done
for command in read tags update keywords merge-keywords analyse audit spell check tokens schema; do
    prefix="zendal-cli $command -"
    [[ $command == schema ]] && prefix="zendal-cli schema save x -"
    # shellcheck disable=SC2046
    expect_some "$prefix" $(usage_options "$cli" "$command")
done

if ((failures > 0)); then
    echo "$failures completion checks failed"
    exit 1
fi
echo "completion checks passed"
