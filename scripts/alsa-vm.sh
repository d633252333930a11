#!/usr/bin/env bash
# [TW_ALSA_SERVICE=rtmidi] alsa-vm.sh BUILD_DIR [ARGUMENTS...]: runs the ALSA sequencer tests of the
# build (its alsa_vm_test, given the arguments) inside a small virtual
# machine, since the machines that build have no sound driver of their own.
# The guest is Debian's kernel, unpacked (never installed) into
# BUILD_DIR/alsa-vm and booted directly, with its sequencer, its "Midi
# Through" port (snd-seq-dummy) and a raw MIDI port with a sequencer side
# (snd-virmidi), under software emulation: the hosts' /dev/kvm cannot be
# relied on. Everything the guest runs comes in its initramfs: busybox, the
# modules, alsa-lib's configuration, the test programs and their shared
# libraries. Their output comes back on the serial console; the exit status
# is the tests'.
set -euo pipefail
build=$(realpath "$1")
shift
work=$build/alsa-vm
mkdir -p "$work"
tests=("$build/midi/alsa/alsa_vm_test" "$build/tools/sim/sim_alsa_vm_test" "$build/tools/sim/tonewright-sim"
       "$build/tools/bank/bank_alsa_vm_test" "$build/tools/bank/tonewright-bank")
# The editor's windows, where the build has them: offscreen, with Qt's
# offscreen platform and the fonts it draws with.
[[ -x $build/e2e/editor_alsa_vm_test ]] && tests+=("$build/e2e/editor_alsa_vm_test")
modules=(snd-seq-dummy snd-virmidi snd-hrtimer)

# The kernel: the package linux-image-amd64 points to, unpacked once.
if [[ ! -f $work/vmlinux ]]; then
    rm -rf "$work/kernel" "$work"/*.deb
    fetch() {
        package=$(apt-cache depends linux-image-amd64 2>/dev/null | awk '$1 == "Depends:" {print $2; exit}')
        [[ -n $package ]] && (cd "$work" && apt-get download -qq "$package" 2>"$work/download.log")
    }
    # Package lists that are missing or older than the archive: read anew.
    if ! fetch; then
        sudo=()
        ((EUID == 0)) || sudo=(sudo)
        "${sudo[@]}" apt-get update -qq
        fetch || { cat "$work/download.log" >&2; exit 1; }
    fi
    dpkg-deb -x "$work/${package}"_*.deb "$work/kernel"
    rm "$work"/*.deb
    # Only the sound modules are needed.
    find "$work"/kernel/lib/modules/*/kernel -mindepth 1 -maxdepth 1 ! -name sound -exec rm -rf {} +
    # The vmlinuz is a boot stub around an XZ stream; the stream is the ELF
    # kernel, which qemu starts at its PVH entry, faster than the stub.
    vmlinuz=$(echo "$work"/kernel/boot/vmlinuz-*)
    offset=$(LC_ALL=C grep -obUaP '\xFD7zXZ\x00' "$vmlinuz" | head -1 | cut -d: -f1)
    tail -c +$((offset + 1)) "$vmlinuz" | xz -dcq >"$work/vmlinux.part" 2>/dev/null || true
    [[ $(head -c 4 "$work/vmlinux.part" | od -An -tx1 | tr -d ' ') == 7f454c46 ]] || {
        echo "alsa-vm.sh: no ELF kernel inside $vmlinuz" >&2
        exit 1
    }
    mv "$work/vmlinux.part" "$work/vmlinux"
fi
moddir=$(echo "$work"/kernel/lib/modules/*)

# The initramfs, made afresh: the test programs change with every build.
root=$work/root
rm -rf "$root"
mkdir -p "$root"/{bin,dev,etc,proc,sys,tmp,tests,lib/modules,usr/share/alsa}
cp /bin/busybox "$root/bin/busybox"
cp /usr/share/alsa/alsa.conf "$root/usr/share/alsa/"
order=()
add_module() {
    local file deps dep
    [[ " ${order[*]} " == *" $1 "* ]] && return
    file=$(find "$moddir/kernel" -name "$1.ko" | head -1)
    [[ -n $file ]] || { echo "alsa-vm.sh: no module $1" >&2; exit 1; }
    deps=$(tr '\0' '\n' <"$file" | sed -n 's/^depends=//p' | head -1)
    for dep in ${deps//,/ }; do add_module "$dep"; done
    cp "$file" "$root/lib/modules/"
    order+=("$1")
}
for m in "${modules[@]}"; do add_module "$m"; done
echo "${order[*]}" >"$root/lib/modules/order"
# A program and each shared library it needs, at the path the loader looks.
copy_with_libraries() {
    ldd "$1" | grep -o '/[^ ]*' | while read -r lib; do
        mkdir -p "$root$(dirname "$lib")"
        cp -L "$lib" "$root$lib"
    done
}
for t in "${tests[@]}"; do
    # Without the debugging sections: the guest's memory holds the initramfs
    # twice while it unpacks.
    strip --strip-debug -o "$root/tests/$(basename "$t")" "$t"
    copy_with_libraries "$t"
done
# The JACK service's port watch, where the device layer looks for it in a
# build (with no server in the guest it finds none and ends at once).
watch=$build/midi/jack/tonewright-jack-watch
mkdir -p "$root$(dirname "$watch")"
cp "$watch" "$root$watch"
copy_with_libraries "$watch"
qtcore=$(for t in "${tests[@]}"; do ldd "$t"; done | grep -o '/[^ ]*libQt6Core[^ ]*' | head -1 || true)
if [[ -n $qtcore ]]; then
    offscreen=$(dirname "$(readlink -f "$qtcore")")/qt6/plugins/platforms/libqoffscreen.so
    mkdir -p "$root$(dirname "$offscreen")" "$root/usr/share/fonts/truetype"
    cp "$offscreen" "$root$offscreen"
    copy_with_libraries "$offscreen"
    cp -r /etc/fonts "$root/etc/"
    cp -r /usr/share/fonts/truetype/dejavu "$root/usr/share/fonts/truetype/"
fi
# The arguments, and TW_ALSA_SERVICE (rtmidi: the same cases through RtMidi).
{
    [[ -z ${TW_ALSA_SERVICE:-} ]] || printf 'export TW_ALSA_SERVICE=%q\n' "$TW_ALSA_SERVICE"
    printf 'set --'
    printf ' %q' "$@"
    echo
} >"$root/tests/arguments"
cat >"$root/init" <<'EOF'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
mount -t tmpfs tmp /tmp
for m in $(cat /lib/modules/order); do insmod /lib/modules/$m.ko || echo "alsa-vm: $m not loaded"; done
cd /tmp
. /tests/arguments
export TW_SIM_PROGRAM=/tests/tonewright-sim TW_BANK_TOOL=/tests/tonewright-bank QT_QPA_PLATFORM=offscreen HOME=/tmp
status=0
for t in /tests/*_vm_test; do $t "$@" || status=1; done
echo "alsa-vm: exit $status"
poweroff -f
EOF
chmod +x "$root/init"
(cd "$root" && find . | cpio -o -H newc --quiet) | gzip -1 >"$work/initramfs.cpio.gz"

# 2 virtual CPUs under TCG; a run that hangs ends with the time limit.
log=$work/console.log
timeout 600 qemu-system-x86_64 -accel tcg -smp 2 -m 256 -nodefaults -no-reboot \
    -display none -serial stdio -monitor none \
    -kernel "$work/vmlinux" -initrd "$work/initramfs.cpio.gz" \
    -append "console=ttyS0 quiet panic=-1 rdinit=/init rootfstype=ramfs" </dev/null | tee "$log"
status=$(sed -n 's/^alsa-vm: exit \([0-9]*\).*/\1/p' "$log" | tail -1)
[[ -n $status ]] || { echo "alsa-vm.sh: the guest ended without the tests' status" >&2; exit 1; }
exit "$status"
