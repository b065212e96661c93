// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The directory: every reference table, and a filter over them. A page drawn
// from a CSV table shows the intranet's own copy of that table where the site
// keeps one beside index.html (siteTable in directory.json), read by the
// module exactly as orvane reads an operator's own table. A copy it refuses
// is said in an alert, and its page shows the table the edition was built
// with; a site without a copy shows that table silently.
import { $, alertIn, fillTable } from './dom.js';
import { siteFile } from './site_file.js';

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

const builtInShown = (count) => `the directory shows the table${count === 1 ? '' : 's'} it was built with`;

// The page as it is to be shown: with the site's own table in place of the
// built-in one where the module takes it. refusal: why it does not;
// unloaded: why the site's table could not be had at all.
async function withSiteTable(module, entry) {
  if (!module || !entry.siteTable) return { entry };
  let bytes;
  try {
    bytes = await siteFile(entry.siteTable);
  } catch (error) {
    return { entry, unloaded: error.message };
  }
  if (!bytes) return { entry };
  let table;
  try {
    table = module.directoryTable(bytes, entry.siteTable);
  } catch {
    return { entry, refusal: `${entry.siteTable} could not be read (too large for this browser?); ${builtInShown(1)}.` };
  }
  if (table.refusal) return { entry, refusal: table.refusal };
  const { heading, note, columns, rows } = table;
  return { entry: { ...entry, heading, note, columns, rows } };
}

// Each refusal on its own; the tables that could not be loaded, one line
// for each reason (a server that cannot be reached fails them all alike).
function problemsOf(pages) {
  const unloaded = new Map();
  for (const { entry, unloaded: why } of pages) {
    if (why) unloaded.set(why, [...(unloaded.get(why) ?? []), entry.siteTable]);
  }
  return [
    ...pages.filter((shown) => shown.refusal).map((shown) => shown.refusal),
    ...[...unloaded].map(([why, names]) => `${names.join(', ')} could not be loaded (${why}); ${builtInShown(names.length)}.`),
  ];
}

// The filter narrows every table to the rows with a cell that holds its text.
function applyFilter() {
  const wanted = $('filter').value.trim().toLocaleLowerCase();
  for (const row of document.querySelectorAll('#directory-pages tbody tr')) {
    row.hidden = wanted !== '' &&
      ![...row.cells].some((cell) => cell.textContent.toLocaleLowerCase().includes(wanted));
  }
}

// module: the calculators' module, which reads the site's tables; without
// one, the tables the edition was built with. The region is busy until every
// table is shown.
export async function showDirectory(module) {
  const region = $('directory');
  try {
    const response = await fetch('directory.json');
    const directory = await response.json();
    const pages = await Promise.all(directory.pages.map((entry) => withSiteTable(module, entry)));
    const container = $('directory-pages');
    for (const { entry } of pages) {
      const { figure, table } = pageFigure(entry);
      container.append(figure);
      fillTable(table, entry.columns, entry.rows);
    }
    for (const problem of problemsOf(pages)) alertIn(region, problem, { standing: true });
    applyFilter();  // text typed before the tables came
  } finally {
    region.removeAttribute('aria-busy');
  }
}

export function wireFilter() {
  $('filter').addEventListener('input', applyFilter);
}
