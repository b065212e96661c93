# SPDX-FileCopyrightText: 2026 The vlan-tools developers
# SPDX-License-Identifier: MIT
"""What a user would write instead of vlan-slot 48: VLAN, port number, slot
and port from the closed form, approximately (no odd cases, whole VLANs only).
The benchmark's Python side."""
import sys

write = sys.stdout.write
for line in sys.stdin:
    vlan = int(line)
    offset = vlan - 127
    slot, port = offset // 48 + 1, offset % 48
    if port == 0:
        slot, port = slot - 1, 48
    if slot == 0:
        slot = 1
    write(f"{vlan},{offset},{slot},{port}\n")
