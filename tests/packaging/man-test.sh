#!/usr/bin/env bash
# Checks that the man page of zendal-cli names every command and every option of the program.
# Usage: man-test.sh ZENDAL_CLI_MAN_SOURCE ZENDAL_CLI FIELD_TABLE_SOURCE
set -uo pipefail
page=$1
cli=$2
# shellcheck source=cli-options.sh
source "$(dirname "$0")/cli-options.sh"

missing=()
commands=$("$cli" --help | sed -n '/^Commands:/,$p' | sed -n 's/^  \([a-z-]*\) .*/\1/p')
if [[ -z $commands ]]; then
    echo "FAIL: zendal-cli --help lists no commands"
    exit 1
fi
for command in $commands; do
    grep -qF "*$command" "$page" || missing+=("command $command")
    for option in $(usage_options "$cli" "$command"); do
        grep -qF -- "*$option*" "$page" || missing+=("option $option of $command")
    done
done
for option in --home --help --version $(field_options "$3"); do
    grep -qF -- "*$option*" "$page" || missing+=("option $option")
done

if ((${#missing[@]} > 0)); then
    printf 'FAIL: the man page does not name the %s\n' "${missing[@]}"
    exit 1
fi
echo "the man page names every command and option"
