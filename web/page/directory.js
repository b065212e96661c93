// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The directory: every reference table, and a filter over them.
import { $, fillTable } from './dom.js';

function pageFigure(entry) {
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
  box.append(table);
  figure.append(box);
  return { figure, table };
}

export async function showDirectory() {
  const response = await fetch('directory.json');
  const directory = await response.json();
  const container = $('directory-pages');
  for (const entry of directory.pages) {
    const { figure, table } = pageFigure(entry);
    container.append(figure);
    fillTable(table, entry.columns, entry.rows);
  }
}

// The filter narrows every table to the rows with a cell that holds its text.
export function wireFilter() {
  $('filter').addEventListener('input', () => {
    const wanted = $('filter').value.trim().toLocaleLowerCase();
    for (const row of document.querySelectorAll('#directory-pages tbody tr')) {
      row.hidden = wanted !== '' &&
        ![...row.cells].some((cell) => cell.textContent.toLocaleLowerCase().includes(wanted));
    }
  });
}
