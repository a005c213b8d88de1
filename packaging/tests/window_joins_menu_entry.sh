#!/bin/sh
# Starts the installed tutor on the X display it is given (xvfb-run) and reads its window's
# properties: the desktop joins the window to its menu entry when WM_CLASS names the entry's
# StartupWMClass, as both its instance and its class (plain ASCII, as ICCCM's STRING is), and
# the window's icon must be the program's (its 128-pixel picture), not a toolbar picture. The
# window's title stays the tutor's Arabic one.
# Usage: window_joins_menu_entry.sh PROGRAM MENU_ENTRY PARTS_FOLDER
set -eu
program=$1
entry=$2
parts=$3

# The program loads its windows' part from the folder it was built to be installed in, which an
# install into a scratch DESTDIR is not. A copy of the installed tree (hard links, beside it in
# the build folder) gets the part beside the program, where a build folder's program finds it;
# its files it still finds in ../share/zanbar.
installed=$(dirname "$(dirname "$program")")
scratch=$(mktemp -d "$(dirname "$installed")/../window-run.XXXXXX")
cp -al "$installed" "$scratch/usr"
ln "$parts/libzanbar_windows.so" "$scratch/usr/bin/"
program=$scratch/usr/bin/zanbar

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [ -z "$wm_class" ]; then
  echo "the menu entry sets no StartupWMClass"
  exit 1
fi

# The X resource name would replace the program's name in WM_CLASS.
env -u RESOURCE_NAME -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 "$program" &
tutor=$!
trap 'kill "$tutor" 2>/dev/null || true; rm -rf "$scratch"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$tutor" | head -n 1)
if [ -z "$window" ]; then
  echo "the tutor showed no window"
  exit 1
fi

# WM_CLASS(STRING) = "instance", "class"
seen=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')
if [ "$seen" != "\"$wm_class\", \"$wm_class\"" ]; then
  echo "WM_CLASS is $seen, the menu entry's StartupWMClass \"$wm_class\""
  exit 1
fi

# _NET_WM_NAME(UTF8_STRING) = "title"
title=$(LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
if [ "$title" != "زنبار فى الرياضيات" ]; then
  echo "the window's title is \"$title\""
  exit 1
fi

# _NET_WM_ICON holds pictures one after another: width, height, then width x height pixels.
sizes=$(xprop -id "$window" -f _NET_WM_ICON 32c '$0+\n' _NET_WM_ICON |
  sed 's/^[^)]*)//' | tr -d ' ' | tr ',' '\n' |
  awk 'NR == next_at { width = $1 } NR == next_at + 1 { print width "x" $1; next_at = NR + 1 + width * $1 }
       BEGIN { next_at = 1 }')
case " $(echo $sizes) " in
*" 128x128 "*) ;;
*)
  echo "the window's icon is not the program's: its pictures are ${sizes:-none}"
  exit 1
  ;;
esac
echo "WM_CLASS $seen; icon sizes $(echo $sizes)"
