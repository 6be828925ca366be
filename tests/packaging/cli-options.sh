# shellcheck shell=bash
# The options of zendal-cli, one per line, for the packaging tests.

# field_options FIELD_TABLE_SOURCE: the wizard field options, as the field table names them; a
# check box's option also has its --no- form.
field_options() {
    sed -n 's/^ *\.option = "\(--[a-z-]*\)",.*/\1/p' "$1"
    echo --no-pragma
    echo --schema
    echo --custom
}

# usage_options ZENDAL_CLI COMMAND: the options in the usage of COMMAND.
usage_options() {
    "$1" "$2" --help | head -n 1 | sed 's/^Usage: zendal-cli \[--home DIR\] //' |
        grep -oE -- '(^| |\[)--?[a-z][a-z-]*' | tr -d ' [' | sort -u
}
