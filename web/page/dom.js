// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// What every region of the page does the same way: alerts, tables, table
// boxes that scroll sideways, sizes.

export const $ = (id) => document.getElementById(id);

// A press first removes the alerts of the previous press, so the alerts on
// screen are always those of the last one, and those that stand for the
// whole visit (a file of the site's that cannot be used).
export function clearAlerts() {
  for (const alert of document.querySelectorAll('[role="alert"]:not([data-standing])')) alert.remove();
}

export function alertIn(region, text, { standing = false } = {}) {
  const alert = document.createElement('p');
  alert.setAttribute('role', 'alert');
  if (standing) alert.dataset.standing = '';
  alert.textContent = text;
  region.querySelector('.alerts').append(alert);
}

export function fillTable(table, columns, rows) {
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
  // Rows made apart and appended: insertRow() counts the rows before it
  // each time, which makes a table of many thousand rows take minutes.
  for (const cells of rows) {
    const tr = document.createElement('tr');
    for (const cell of cells) tr.append(Object.assign(document.createElement('td'), { textContent: cell }));
    body.append(tr);
  }
  const box = table.closest('.table-box');
  if (box) fitScrolling(box);
}

// A table wider (or, in a box of limited height, taller) than its box
// scrolls inside it; the box is then a named region that takes the
// keyboard's focus, so the arrow keys scroll it.
const resizes = new ResizeObserver((entries) => entries.forEach((entry) => fitScrolling(entry.target)));
const watched = new WeakSet();

export function fitScrolling(box) {
  if (!watched.has(box)) {
    watched.add(box);
    resizes.observe(box);
  }
  const table = box.querySelector('table');
  const wide = box.scrollWidth > box.clientWidth;
  if (wide || box.scrollHeight > box.clientHeight) {
    box.tabIndex = 0;
    box.setAttribute('role', 'region');
    box.setAttribute('aria-label', `${table.getAttribute('aria-label')}, scrolls${wide ? ' sideways' : ''}`);
  } else {
    box.removeAttribute('tabindex');
    box.removeAttribute('role');
    box.removeAttribute('aria-label');
  }
}

// A size for people: "812 bytes", "3.1 MB".
export function sizeText(bytes) {
  const units = ['bytes', 'kB', 'MB', 'GB', 'TB'];
  let size = bytes;
  let unit = 0;
  while (size >= 1000 && unit < units.length - 1) { size /= 1000; ++unit; }
  return unit === 0 ? `${bytes} ${bytes === 1 ? 'byte' : 'bytes'}` : `${size.toFixed(1)} ${units[unit]}`;
}
