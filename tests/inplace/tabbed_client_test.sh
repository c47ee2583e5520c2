#!/usr/bin/env bash
# The object active in place in an XEmbed embedder that is not ours, driven
# by a client that is not ours: tabbed on a private X server, the editor
# started for embedding on a private session bus, and a GLib client.
# Usage: tabbed_client_test.sh VELLUM_PROGRAM SOURCE_DIR
set -euo pipefail
vellum=$1
source_dir=$2
source "$source_dir/tests/support/session.sh"
export QT_QPA_PLATFORM=xcb
start_x_server 800x600x24
start_bus
tabbed=$(tabbed -d)
start_embedding_server "$vellum" "$work/server.log"

/usr/bin/python3 "$source_dir/tests/inplace/tabbed_client.py" "$tabbed" | tee "$work/client.log"
grep -qx "focus True" "$work/client.log"
grep -qx "text typed object" "$work/client.log"
grep -qx "menu &Edit &View - - &Help" "$work/client.log"
grep -qx "copy enabled False True" "$work/client.log"
echo "passed"
