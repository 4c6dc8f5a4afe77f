# Shared by the scripts that build or test inside another Debian release
# (a trixie root on bookworm, a bookworm root on trixie): a root made once
# with mmdebstrap from Debian's archive, kept under /var/cache/quorave
# (QUORAVE_CACHE) and named after its release and its package list, with
# what a build inside it needs mounted, and unmounted however the caller ends.
# Runs as root. Callers source packages.sh first.
#   debian_root_make NAME SUITE PACKAGE...   sets `debian_root`, making it where missing
#   debian_root_enter [PATH...]              mounts /proc, /dev, a /tmp, and binds each PATH
#   debian_root_open TREE [PATH...]          enters it until the script ends, the tree trusted by git
#   debian_root_run COMMAND...               runs a command in it, as root, in a clean environment
#   debian_root_leave                        unmounts what debian_root_enter mounted

debian_root_cache="${QUORAVE_CACHE:-/var/cache/quorave}/roots"
debian_root=""
debian_root_held=""

# The archive the machine's own apt uses, so that the root comes from the
# same place: the URI ending in /debian, or in /$1 (debian-security), or
# nothing where none is found (mmdebstrap's own default).
debian_archive_uri() {
  local name=${1:-debian} uri=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    uri=$(awk -v name="$name" '/^URIs:/ {for (i = 2; i <= NF; i++) if ($i ~ ("/" name "/?$")) {print $i; exit}}' \
          /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri=$(awk -v name="$name" '$1 == "deb" {for (i = 2; i <= NF; i++) if ($i ~ ("^https?:.*/" name "/?$")) {print $i; exit}}' \
          /etc/apt/sources.list)
  fi
  echo "$uri"
}

# The mount points inside folder $1 (itself included), deepest first.
debian_root_mounts() {
  local dir
  dir=$(realpath -m "$1")
  awk -v dir="$dir" '$5 == dir || index($5, dir "/") == 1 {print $5}' /proc/self/mountinfo | sort -r
}

# Unmounts whatever is mounted inside folder $1: what a run that was killed
# left behind as well. Fails where something stays mounted.
debian_root_unmount() {
  local mounted
  mounted=$(debian_root_mounts "$1")
  [ -n "$mounted" ] || return 0
  local point
  for point in $mounted; do
    umount "$point" 2>/dev/null || umount -l "$point" 2>/dev/null || true
  done
  if [ -n "$(debian_root_mounts "$1")" ]; then
    echo "debian-root.sh: still mounted inside $1: $(debian_root_mounts "$1" | tr "\n" " ")" >&2
    return 1
  fi
}

# Removes the root folder $1, never while anything is mounted in it (that
# would empty the machine's /dev) nor while another run holds it.
debian_root_remove() {
  local dir=$1
  (
    flock -n 9 || { echo "debian-root.sh: $dir is in use: kept" >&2; exit 0; }
    debian_root_unmount "$dir" || { echo "debian-root.sh: $dir not removed" >&2; exit 1; }
    rm -rf --one-file-system "$dir"
  ) 9> "$dir.lock"
  rm -f "$dir.lock"
}

# Sets `debian_root` to a root of Debian SUITE with the packages named
# (and ca-certificates), made where it is missing. Its folder is named
# NAME-SUITE-KEY, KEY taken of the suite and the sorted package list: a
# changed list makes a new root, and roots of the same NAME and SUITE with
# other keys are removed. The root is made in a folder of its own and moved
# into place only when whole.
debian_root_make() {
  local name=$1 suite=$2
  shift 2
  local packages key
  packages=$(printf '%s\n' ca-certificates "$@" | sort -u)
  # The release with its updates and security updates, as the machine has
  # its own: the same versions a machine of that release installs.
  local uri security sources=()
  uri=$(debian_archive_uri debian)
  security=$(debian_archive_uri debian-security)
  [ -z "$uri" ] || sources+=("deb $uri $suite main" "deb $uri $suite-updates main")
  [ -z "$uri" ] || [ -z "$security" ] || sources+=("deb $security $suite-security main")
  # The key also names what is done to a root once made (its machine id).
  key=$(printf '%s\n' "$suite" "$packages" "${sources[@]}" machine-id | sha256sum | cut -c1-12)
  debian_root="$debian_root_cache/$name-$suite-$key"
  mkdir -p "$debian_root_cache"
  (
    flock 9
    if [ ! -f "$debian_root/.quorave-root" ]; then
      local part="$debian_root.part"
      debian_root_unmount "$part" || exit 1
      rm -rf --one-file-system "$part"
      ensure_packages mmdebstrap
      mmdebstrap --quiet --mode=root --variant=apt --aptopt='APT::Install-Recommends "false"' \
        --include="$(echo $packages | tr ' ' ,)" "$suite" "$part" "${sources[@]}" \
        || { debian_root_unmount "$part" && rm -rf --one-file-system "$part"; exit 1; }
      # A machine id, as every installed system has one (libdbus, and with
      # it Qt's D-Bus clients, abort without): mmdebstrap leaves it empty.
      [ -s "$part/etc/machine-id" ] \
        || printf '%s\n' "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" > "$part/etc/machine-id"
      printf '%s\n' "$suite" "$packages" > "$part/.quorave-root"
      mv "$part" "$debian_root"
    fi
    local old
    for old in "$debian_root_cache/$name-$suite-"*; do
      case "$old" in "$debian_root" | *.lock) ;; *) debian_root_remove "$old" ;; esac
    done
  ) 9> "$debian_root_cache/.$name-$suite.lock"
}

# Mounts what a build inside the root needs: the root itself (so that its
# / is a mount point, as mmdebstrap run inside it wants), /proc, the
# machine's /dev, a fresh /tmp, and each PATH given at the same path inside
# the root; no mount flows back out. Holds the root, one run at a time,
# against other runs and removal until debian_root_leave. Mounts a killed
# run left behind go first.
debian_root_enter() {
  local root=$debian_root
  [ -f "$root/.quorave-root" ] || { echo "debian-root.sh: no root at '$root'" >&2; return 1; }
  exec {debian_root_held}> "$root.lock"
  flock "$debian_root_held"
  debian_root_unmount "$root" || return 1
  local path
  mount --bind "$root" "$root"
  mount --make-rslave "$root"
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  for path in "$@"; do
    mkdir -p "$root$path"
    mount --bind "$path" "$root$path"
  done
  # Names resolve as on the machine, where apt inside needs the network.
  [ ! -f /etc/resolv.conf ] || cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
}

# Enters the root for the rest of the calling script: its mounts (the tree
# at TREE and each PATH, as debian_root_enter) undone however the script
# ends, and git inside the root, which runs as root, trusting the tree that
# whoever cloned it owns.
debian_root_open() {
  local tree=$1
  trap 'debian_root_leave' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  debian_root_enter "$@"
  debian_root_run git config --global --replace-all safe.directory "$tree"
}

# Runs COMMAND inside the root as root, with a clean environment: the
# machine's variables describe the machine, not the root.
debian_root_run() {
  chroot "$debian_root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Unmounts everything inside the root, and lets it go. A second signal
# does not cut it short: the mounts would stay.
debian_root_leave() {
  trap '' INT TERM
  [ -n "$debian_root" ] || return 0
  debian_root_unmount "$debian_root" || return 1
  if [ -n "$debian_root_held" ]; then
    exec {debian_root_held}>&-
    debian_root_held=""
  fi
}
