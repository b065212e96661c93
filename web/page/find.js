// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Find: every number from 1 to 4094 that shows a slot and port, as vlan-slot
// find lists them; the DSLAM calculator's on the network in use.
import { $, alertIn, clearAlerts, fillTable } from './dom.js';

export function startFind(module, network) {
  $('find').addEventListener('click', () => {
    clearAlerts();
    const asked = [$('find-calculator').value, $('find-dslam').value, $('find-slot').value, $('find-port').value];
    const result = network.bytes ? module.findInNetwork(network.bytes, network.name, ...asked) : module.find(...asked);
    // A network file that cannot be used: its refusal, as vlan-slot find stops with it.
    if (result.refusal) {
      fillTable($('find-matches'), [], []);
      $('find-count').textContent = '';
      alertIn($('find').closest('section'), result.refusal);
      return;
    }
    fillTable($('find-matches'), result.columns, result.rows);
    $('find-count').textContent = result.rows.length === 0
      ? 'No number from 1 to 4094 shows that slot and port.'
      : `${result.rows.length} ${result.rows.length === 1 ? 'number shows' : 'numbers show'} that slot and port.`;
  });
}
