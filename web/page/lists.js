// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Lists: a list of records through a calculator, in a worker, so the page
// keeps answering; the download is exactly vlan-slot's CSV for it.
import { Conversions } from './conversion.js';
import { $, alertIn, clearAlerts, fillTable } from './dom.js';
import { ListInput } from './list_input.js';

const lists = $('lists');
const convertButton = $('convert');
const cancelButton = $('cancel');
let downloadUrl = null;

function showProgress(done) {
  $('progress').value = done;
}

// What the last conversion left on screen goes when another starts or is refused.
function clearResults() {
  $('lists-summary').textContent = '';
  $('download').hidden = true;
  if (downloadUrl) URL.revokeObjectURL(downloadUrl);
  downloadUrl = null;
  fillTable($('preview'), [], []);
  $('preview-note').hidden = true;
}

// While a conversion runs CONVERT keeps the keyboard's focus but does
// nothing, and CANCEL stops it.
function running(yes) {
  lists.setAttribute('aria-busy', String(yes));
  convertButton.setAttribute('aria-disabled', String(yes));
  $('progress').hidden = !yes;
  $('progress').value = 0;
  if (!yes && document.activeElement === cancelButton) convertButton.focus();
  cancelButton.hidden = !yes;
}

function downloadName(inputName) {
  return `${inputName === 'Records' ? 'records' : inputName.replace(/\.[^.]*$/, '')}-slots.csv`;
}

function showOutcome(outcome, inputName) {
  if (outcome.kind === 'cancelled') {
    $('lists-summary').textContent = 'Cancelled; nothing was written.';
    return;
  }
  if (outcome.kind === 'failed') {
    alertIn(lists, outcome.error);
    return;
  }
  downloadUrl = URL.createObjectURL(outcome.output);
  const link = $('download');
  link.href = downloadUrl;
  link.download = downloadName(inputName);
  link.hidden = false;
  const [header = [], ...rows] = outcome.preview;
  fillTable($('preview'), outcome.hasHeader ? header : [], outcome.hasHeader ? rows : outcome.preview);
  $('preview-note').hidden = !outcome.previewLeavesOut;
  $('lists-summary').textContent = `${outcome.rows} ${outcome.rows === 1 ? 'row' : 'rows'} written` +
    (outcome.status === 1 ? '; some records got no slot and port.' : '.');
  if (outcome.error) alertIn(lists, outcome.error);
}

// network: the network in use, which a list through the DSLAM calculator works from.
export function startLists(module, network) {
  const input = new ListInput();
  const conversions = new Conversions(showProgress);
  let busy = false;

  async function convert() {
    if (busy) return;
    clearAlerts();
    clearResults();
    // The number as vlan-slot's --column reads it; blank is one record a line.
    const column = module.columnNumber($('column').value.trim());
    if (column < 0) {
      alertIn(lists, 'Column takes the number of the field, counted from 1, or nothing for one record a line.');
      return;
    }
    const { blob, name } = input.current();
    const settings = {
      command: $('lists-calculator').value,
      dslamVlan: $('lists-dslam').value,
      column,
      header: $('header-row').checked,
      delimiter: $('delimiter').value,
      inputName: name,
      networkText: network.bytes,
      networkName: network.name,
    };
    busy = true;
    running(true);
    $('lists-summary').textContent = 'Converting…';
    const outcome = await conversions.run(settings, blob);
    $('lists-summary').textContent = '';
    running(false);
    busy = false;
    showOutcome(outcome, name);
  }

  convertButton.addEventListener('click', convert);
  cancelButton.addEventListener('click', () => conversions.cancel());
  $('column').addEventListener('keydown', (event) => {
    if (event.key === 'Enter') convert();
  });
  return conversions;
}
