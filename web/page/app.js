// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The page's wiring: every rule of the calculators is the C++ core's, which
// the module (vlan-tools.js and .wasm) brings; this file only moves texts
// between the page and it.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  let page = null;    // the calculators as one window, once the module is ready
  let module = null;

  // A press first removes the alerts of the previous press, so the alerts on
  // screen are always those of the last one.
  function clearAlerts() {
    for (const alert of document.querySelectorAll('[role="alert"]')) alert.remove();
  }
  function alertIn(region, text) {
    const alert = document.createElement('p');
    alert.setAttribute('role', 'alert');
    alert.textContent = text;
    region.querySelector('.alerts').append(alert);
  }

  // --- The calculators --------------------------------------------------
  const boxInputs = [...document.querySelectorAll('[data-box]')];

  function showBoxes(boxes) {
    for (const input of boxInputs) input.value = boxes[input.dataset.box];
  }

  function press(button) {
    clearAlerts();
    const region = button.closest('section');
    const typed = {};
    for (const input of boxInputs) if (!input.readOnly) typed[input.dataset.box] = input.value;
    const outcome = page.press(button.dataset.operation, typed);
    showBoxes(outcome.boxes);
    for (const notice of outcome.notices) alertIn(region, notice);
    if (outcome.fault) alertIn(region, outcome.fault);
  }

  for (const button of document.querySelectorAll('[data-operation]')) {
    button.addEventListener('click', () => press(button));
  }

  // Enter in a text box presses the button that works on it.
  for (const input of document.querySelectorAll('[data-enter]')) {
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.isComposing) {
        event.preventDefault();
        $(input.dataset.enter).click();
      }
    });
  }

  // The DSLAM VLAN box of Find and Lists is there for the DSLAM calculator only.
  for (const select of document.querySelectorAll('select.calculator')) {
    const update = () => {
      for (const element of select.closest('section').querySelectorAll('.dslam-only')) {
        element.hidden = select.value !== 'dslam';
      }
    };
    select.addEventListener('change', update);
    update();
  }

  function fillTable(table, columns, rows) {
    const head = table.tHead;
    const body = table.tBodies[0];
    head.replaceChildren();
    body.replaceChildren();
    if (columns.length > 0) {
      const tr = head.insertRow();
      for (const column of columns) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = column;
        tr.append(th);
      }
    }
    for (const cells of rows) {
      const tr = body.insertRow();
      for (const cell of cells) tr.insertCell().textContent = cell;
    }
  }

  // --- Find -------------------------------------------------------------
  $('find').addEventListener('click', () => {
    clearAlerts();
    const result = module.find($('find-calculator').value, $('find-dslam').value, $('find-slot').value,
                               $('find-port').value);
    fillTable($('find-matches'), result.columns, result.rows);
    $('find-count').textContent = result.rows.length === 0
      ? 'No number from 1 to 4094 shows that slot and port.'
      : `${result.rows.length} ${result.rows.length === 1 ? 'number shows' : 'numbers show'} that slot and port.`;
  });

  // --- Lists ------------------------------------------------------------
  // The conversion runs in a worker, so the page keeps answering. It starts
  // once the page's own calculators are ready, so as not to slow them.
  let worker = null;
  let chosenFile = null;
  let downloadUrl = null;

  $('csv-file').addEventListener('change', () => { chosenFile = $('csv-file').files[0] || null; });
  const lists = $('lists');
  lists.addEventListener('dragover', (event) => { event.preventDefault(); lists.classList.add('dropping'); });
  lists.addEventListener('dragleave', () => lists.classList.remove('dropping'));
  lists.addEventListener('drop', (event) => {
    event.preventDefault();
    lists.classList.remove('dropping');
    if (event.dataTransfer.files.length > 0) {
      chosenFile = event.dataTransfer.files[0];
      $('lists-summary').textContent = `${chosenFile.name} is ready to convert.`;
    }
  });
  $('column').addEventListener('keydown', (event) => {
    if (event.key === 'Enter') $('convert').click();
  });

  $('convert').addEventListener('click', () => {
    clearAlerts();
    // The number as vlan-slot's --column reads it; blank is one record a line.
    const column = module.columnNumber($('column').value.trim());
    if (column < 0) {
      alertIn(lists, 'Column takes the number of the field, counted from 1, or nothing for one record a line.');
      return;
    }
    const typed = $('records').value;
    const input = chosenFile && typed === '' ? chosenFile : new Blob([typed]);
    const settings = {
      command: $('lists-calculator').value,
      dslamVlan: $('lists-dslam').value,
      column,
      header: $('header-row').checked,
      delimiter: $('delimiter').value,
      inputName: chosenFile && typed === '' ? chosenFile.name : 'Records',
    };
    $('convert').disabled = true;
    $('progress').hidden = false;
    $('progress').value = 0;
    $('download').hidden = true;
    $('lists-summary').textContent = 'Converting…';
    if (!worker) startWorker();
    worker.postMessage({ settings, input });
  });

  function startWorker() {
    worker = new Worker('worker.js');
    worker.addEventListener('message', converted);
  }

  function converted(event) {
    const message = event.data;
    if (message.kind === 'progress') {
      $('progress').value = message.done;
      return;
    }
    $('convert').disabled = false;
    $('progress').hidden = true;
    if (message.kind === 'failed') {
      alertIn(lists, message.error);
      $('lists-summary').textContent = '';
      return;
    }
    if (downloadUrl) URL.revokeObjectURL(downloadUrl);
    downloadUrl = URL.createObjectURL(new Blob(message.chunks, { type: 'text/csv' }));
    const link = $('download');
    link.href = downloadUrl;
    link.download = (message.inputName === 'Records' ? 'records' : message.inputName.replace(/\.[^.]*$/, '')) +
      '-slots.csv';
    link.hidden = false;
    const [header, ...rows] = message.preview;
    fillTable($('preview'), message.hasHeader ? header : [], message.hasHeader ? rows : message.preview);
    $('lists-summary').textContent = `${message.rows} ${message.rows === 1 ? 'row' : 'rows'} written` +
      (message.status === 1 ? '; some records got no slot and port.' : '.');
    if (message.error) alertIn(lists, message.error);
  }

  // --- Directory --------------------------------------------------------
  async function showDirectory() {
    const response = await fetch('directory.json');
    const directory = await response.json();
    const container = $('directory-pages');
    for (const entry of directory.pages) {
      const figure = document.createElement('div');
      figure.className = 'directory-page';
      const title = document.createElement('h3');
      title.textContent = entry.title || entry.heading;
      figure.append(title);
      if (entry.heading && entry.heading !== entry.title) {
        const heading = document.createElement('p');
        heading.className = 'heading';
        heading.textContent = entry.heading;
        figure.append(heading);
      }
      if (entry.note) {
        const note = document.createElement('p');
        note.className = 'note';
        note.textContent = entry.note;
        figure.append(note);
      }
      const box = document.createElement('div');
      box.className = 'table-box';
      const table = document.createElement('table');
      table.setAttribute('aria-label', title.textContent);
      table.createTHead();
      table.createTBody();
      fillTable(table, entry.columns, entry.rows);
      box.append(table);
      figure.append(box);
      container.append(figure);
    }
  }

  // The filter narrows every table to the rows that hold its text.
  $('filter').addEventListener('input', () => {
    const wanted = $('filter').value.trim().toLocaleLowerCase();
    for (const row of document.querySelectorAll('#directory-pages tbody tr')) {
      row.hidden = wanted !== '' && !row.textContent.toLocaleLowerCase().includes(wanted);
    }
  });

  // --- Start --------------------------------------------------------------
  // The calculators first; the directory, the list worker and the offline
  // copy after them, so that nothing slows the first calculation.
  function afterTheCalculators() {
    showDirectory().catch(() => {
      $('directory-pages').textContent = 'The directory could not be loaded.';
    });
    if (!worker) startWorker();
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  for (const button of document.querySelectorAll('button')) button.disabled = true;
  const loading = typeof createVlanTools === 'function'
    ? createVlanTools() : Promise.reject(new Error('vlan-tools.js is missing'));
  loading.then((loaded) => {
    module = loaded;
    page = new module.CalculatorPage();
    showBoxes(page.boxes());
    for (const button of document.querySelectorAll('button')) button.disabled = false;
    $('readiness').textContent = 'Ready: works offline once loaded.';
    document.documentElement.dataset.ready = 'true';
    performance.mark('calculators-ready');
  }).catch((error) => {
    $('readiness').textContent = `The calculators could not be loaded: ${error.message || error}`;
  }).finally(() => setTimeout(afterTheCalculators, 0));
})();
