// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// A DSLAM's port map, for the cabinet: the rows of vlan-slot map as a table,
// its CSV to download, and a print layout of the map alone (style.css).
import { $, alertIn, clearAlerts, fillTable } from './dom.js';

let downloadUrl = null;

function hideMap() {
  $('map-sheet').hidden = true;
  document.body.classList.remove('map-shown');
  fillTable($('map-table'), [], []);
  if (downloadUrl) URL.revokeObjectURL(downloadUrl);
  downloadUrl = null;
}

// The notice and fault columns, when no row has one, stay off the printed page.
function withoutNotes(columns, rows) {
  const notes = [columns.indexOf('notice'), columns.indexOf('fault')];
  return rows.every((row) => notes.every((column) => row[column] === ''));
}

// A column name may wrap after its underscores ("inner_" over "vlan"), so
// that the printed columns stay narrow.
function breakAfterUnderscores(head) {
  for (const th of head.querySelectorAll('th')) {
    const parts = th.textContent.split('_');
    th.replaceChildren(...parts.flatMap((part, i) => (i === 0 ? [part] : ['_', document.createElement('wbr'), part])));
  }
}

export function startPortMap(module, network) {
  $('port-map').addEventListener('click', () => {
    clearAlerts();
    hideMap();
    const map = module.portMap(network.bytes, network.name, $('map-dslam').value);
    if (map.rows.length === 0) {
      alertIn($('network'), map.refusal);
      return;
    }
    $('map-title').textContent = `DSLAM VLAN ${map.dslamVlan}${map.name ? ` \u2013 ${map.name}` : ''}`;
    $('map-source').textContent = `Network: ${network.says}`;
    const table = $('map-table');
    table.classList.toggle('without-notes', withoutNotes(map.columns, map.rows));
    downloadUrl = URL.createObjectURL(new Blob([map.csv], { type: 'text/csv' }));
    const link = $('map-download');
    link.href = downloadUrl;
    link.download = `port-map-${map.dslamVlan}.csv`;
    $('map-sheet').hidden = false;
    document.body.classList.add('map-shown');
    fillTable(table, map.columns, map.rows);
    breakAfterUnderscores(table.tHead);
  });
  // A map shown was of the network before.
  network.onChange(hideMap);
}
