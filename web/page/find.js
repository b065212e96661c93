// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Find: every number from 1 to 4094 that shows a slot and port, as vlan-slot
// find lists them.
import { $, clearAlerts, fillTable } from './dom.js';

export function startFind(module) {
  $('find').addEventListener('click', () => {
    clearAlerts();
    const result = module.find($('find-calculator').value, $('find-dslam').value, $('find-slot').value,
                               $('find-port').value);
    fillTable($('find-matches'), result.columns, result.rows);
    $('find-count').textContent = result.rows.length === 0
      ? 'No number from 1 to 4094 shows that slot and port.'
      : `${result.rows.length} ${result.rows.length === 1 ? 'number shows' : 'numbers show'} that slot and port.`;
  });
}
