#!/bin/bash
# Serves the site with the nginx configuration of docs/hosting.md, and plays a song from it. Skipped without nginx.
# Usage: hosting.sh DRIVER SITE
set -eu
driver=$1
site=$(realpath "$2")
PATH=$PATH:/usr/sbin
command -v nginx >/dev/null || exit 77

scratch=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill $server; rm -rf "$scratch"' EXIT
# Below the range from which the system hands out ports.
address=127.0.0.1:$((20000 + RANDOM % 10000))

{
  echo "daemon off; master_process off; pid nginx.pid; events {} http { access_log access.log;"
  for kind in client_body proxy fastcgi uwsgi scgi; do echo "${kind}_temp_path temp;"; done
  sed -n '/^```nginx/,/^```/{/^```/!p}' "$(dirname "$0")/../../docs/hosting.md" |
    sed "s|listen .*;|listen $address;|; s|root .*;|root \"$site\";|"
  echo "}"
} >"$scratch/nginx.conf"
nginx -p "$scratch" -e stderr -c nginx.conf &
server=$!
until [[ -e $scratch/nginx.pid ]]; do
  kill -0 $server
  sleep 0.05
done

"$driver" --host "http://$address" - <<'SCRIPT'
set midgame
until started
show UILoading
until scene Gameplay
SCRIPT

for path in getServerTime remote-config.json 'Songs/[^ ]*'; do
  grep -q "GET /$path HTTP/1.1\" 200" "$scratch/access.log" || {
    echo "$path was not served"
    exit 1
  }
done
