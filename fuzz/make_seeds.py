#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus: messages as the unit sends them, files as
the editor reads them, and truncated and oversized variants of each.
Run from anywhere; it writes into corpus/ beside this script."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
HEADER = bytes([0xF0, 0x00, 0x00, 0x0E, 0x07])


def pack(data):
    """8-bit bytes as 7-bit SysEx bytes, most significant bit first."""
    bits = "".join(f"{b:08b}" for b in data)
    bits += "0" * (-len(bits) % 7)
    return bytes(int(bits[i:i + 7], 2) for i in range(0, len(bits), 7))


def image(n):
    """A 128-byte program image: configuration n % 8, a name, varied bytes."""
    img = bytearray((n * 37 + i * 11) & 0xFF for i in range(128))
    img[68] = n % 8          # configuration
    img[39] = n % 4          # delay mode
    img[106:120] = f"Seed {n:02d}".ljust(14).encode()
    return bytes(img)


def program_dump(n, program=None):
    p = n if program is None else program
    return HEADER + bytes([0x02, p]) + pack(image(n)) + bytes([0xF7])


def bank_dump():
    return HEADER + bytes([0x02, 101]) + b"".join(pack(image(n)) for n in range(100)) + bytes([0xF7])


def write(folder, name, data):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


def main():
    program, bank = program_dump(5), bank_dump()
    messages = {
        "program_dump": program,
        "edit_buffer_dump": program_dump(3, 100),
        "bank_dump": bank,
        "program_truncated": program[:100],
        "bank_truncated": bank[:7000],
        "program_oversized": program + program_dump(6),
        "data_request": HEADER + bytes([0x03, 7, 0xF7]),
        "header_only": HEADER + bytes([0x02]),
    }
    for name, data in messages.items():
        write("process_sysex", name, data)
    write("decode_sysex", "packed_image", bytes([128]) + pack(image(1)))
    write("decode_sysex", "short", bytes([10, 0x7F, 0x00, 0x55]))
    for n in (0, 3, 6, 7):
        write("patch_image", f"config_{n}", bytes([n]) + image(n))
    # bank_files: the first byte picks the load (0 native, 1 unit bank, 2 raw SysEx).
    native = bytes((n * 7) & 0xFF for n in range(20800))
    gt = b"".join(image(n) for n in range(100))
    files = {
        "native": bytes([0]) + native,
        "native_short": bytes([0]) + native[:20799],
        "native_long": bytes([0]) + native + b"x",
        "unit_bank": bytes([1]) + gt,
        "unit_bank_short": bytes([1]) + gt[:5000],
        "unit_bank_long": bytes([1]) + gt + gt[:300],
    }
    for name in ("program_dump", "bank_dump", "bank_truncated", "program_oversized"):
        files["sysex_" + name] = bytes([2]) + messages[name]
    for name, data in files.items():
        write("bank_files", name, data)
    # bank_format: a file name, a NUL byte, the file's contents.
    write("bank_format", "native", b"bank.TNW\0" + native)
    write("bank_format", "unit_bank", b"my.bank.bnk\0" + gt)
    write("bank_format", "sysex", b"dump.syx\0" + bank)
    write("bank_format", "unknown", b"notes.txt\0hello")


if __name__ == "__main__":
    main()
