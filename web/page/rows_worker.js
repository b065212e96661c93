// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Turns blocks of a list's records into rows for the conversion worker, as
// vlan-slot's worker threads do.
'use strict';

importScripts('vlan-tools.js', 'worker_errors.js');

const loading = createVlanTools();
let rows = null;  // the list's BlockRows, made for each new list
let told = null;  // the list's settings, which come with its first block only

self.addEventListener('message', async (event) => {
  const { list, id, records, firstLine } = event.data;
  if (event.data.settings) told = { list, settings: event.data.settings, headerFields: event.data.headerFields };
  try {
    const module = await loading;
    if (!rows || rows.list !== list) {
      rows?.maker.delete();
      rows = null;
      rows = { list, maker: new module.BlockRows(told.settings, told.headerFields) };
    }
    const result = rows.maker.work(records, firstLine);
    self.postMessage({ id, rows: result.rows, tally: result.tally }, [result.rows.buffer]);
  } catch (error) {
    // Out of memory, at worst: it stops the list at this block, as in vlan-slot.
    const tally = { rows: 0, allGotSlotAndPort: true, error: whatStopped(error), errorLine: firstLine };
    self.postMessage({ id, rows: new Uint8Array(0), tally });
  }
});
