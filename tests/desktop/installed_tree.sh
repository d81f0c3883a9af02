#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves it to be a home's ~/.local, and checks what a desktop
# finds there: the game with all of its data, the launcher entry, the icons and the metadata (with the
# validators where they are installed), and the moved game drawing its table when started from another
# folder, its saves in the home's data folder apart from the installed data.
#   installed_tree.sh <build folder> <app id>
set -euo pipefail
build="$(cd "$1" && pwd)" id="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/first" >/dev/null
mkdir "$tmp/home"
mv "$tmp/first" "$tmp/home/.local"
p="$tmp/home/.local"

[ -x "$p/bin/spider" ] || fail "no bin/spider"
# Every file the build packed is installed, whoever added it, and nothing else is there.
same_data() {
  local built installed
  built="$(cd "$build/StreamingAssets" && find . -type f ! -name '.*' | sort)"
  installed="$(cd "$p/share/spider-solitaire" && find . -type f | sort)"
  [ -n "$built" ] || fail "the build packed no data"
  [ "$built" = "$installed" ] || fail "share/spider-solitaire differs from the build's data $1: $(diff <(echo "$built") <(echo "$installed") | head -5)"
}
same_data "after the install"

desktop="$p/share/applications/$id.desktop"
metainfo="$p/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry $id.desktop"
[ -f "$metainfo" ] || fail "no metadata $id.metainfo.xml"
grep -qx "Exec=spider" "$desktop" || fail "the entry does not start spider"
grep -qx "Icon=$id" "$desktop" || fail "the entry's icon is not $id"
grep -qx "Categories=Game;CardGame;" "$desktop" || fail "the entry's categories"
for lang in de ja fr; do grep -q "^Comment\[$lang\]=" "$desktop" || fail "no Comment[$lang]"; done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata does not name the entry"
for size in 48 64 128 256; do
  icon="$p/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  if command -v identify >/dev/null; then
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}px icon is $(identify -format '%wx%h' "$icon")"
  fi
done
grep -q "<svg" "$p/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"

# The version the game prints is the metadata's release.
version="$("$p/bin/spider" --version)"
grep -q "<release version=\"${version#spider }\"" "$metainfo" || fail "metadata release differs from '$version'"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: the entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  echo "appstreamcli not installed: the metadata is not validated"
fi

# Started as the player starts it: from another folder, with the home's own data folder.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
env -u SPIDER_ASSETS_DIR -u SPIDER_DATA_DIR -u XDG_DATA_HOME HOME="$tmp/home" \
  "$p/bin/spider" --offscreen out.png --size 270x480 >/dev/null
[ -s out.png ] || fail "the moved game wrote no picture"
[ -f "$p/share/spider/prefs.db" ] || fail "the game saved nowhere in ~/.local/share/spider"
same_data "after a start"
if command -v identify >/dev/null; then
  [ "$(identify -format '%wx%h' out.png)" = "270x480" ] || fail "the picture is $(identify -format '%wx%h' out.png)"
  # More than a cleared screen: the table's cards make many colours.
  colours="$(convert out.png -format '%k' info:)"
  [ "$colours" -gt 50 ] || fail "the picture has $colours colours: nothing drawn"
fi
echo "installed tree: ok"
