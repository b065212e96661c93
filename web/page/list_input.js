// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Which input CONVERT reads: the input given last wins. Choosing or dropping
// a file empties Records; typing in Records lets the file go. A paste or drop
// of more text than the box can hold and still answer is kept as a file
// instead, never put into the box. A line under the inputs always says which
// one it is.
import { $, sizeText } from './dom.js';

// Beyond this many characters, or lines, a text area stops answering for
// seconds: it lays out every line as the text is put in.
const kLongestTyped = 256 * 1024;
const kMostTypedLines = 5000;

// Whether text is more than the box takes and still answers. CR LF counts
// twice, which errs on the side of a file.
function tooLongForTheBox(text) {
  if (text.length > kLongestTyped) return true;
  let lines = 0;
  for (let i = 0; i < text.length; ++i) {
    const code = text.charCodeAt(i);
    if ((code === 10 || code === 13) && ++lines >= kMostTypedLines) return true;
  }
  return false;
}

export class ListInput {
  constructor() {
    this.records = $('records');
    this.fileBox = $('csv-file');
    this.line = $('lists-input');
    this.given = null;  // {blob, name, says}; null: the text in Records
    this.records.addEventListener('input', () => this.typed());
    this.records.addEventListener('paste', (event) => this.pasted(event));
    this.fileBox.addEventListener('change', () => {
      const file = this.fileBox.files[0];
      if (file) this.takeFile(file); else this.typed();
    });
    const lists = $('lists');
    lists.addEventListener('dragover', (event) => { event.preventDefault(); lists.classList.add('dropping'); });
    lists.addEventListener('dragleave', () => lists.classList.remove('dropping'));
    lists.addEventListener('drop', (event) => {
      lists.classList.remove('dropping');
      this.dropped(event);
    });
    this.say();
  }

  // What CONVERT reads: the bytes, and the name messages give them.
  current() {
    return this.given ?? { blob: new Blob([this.records.value]), name: 'Records' };
  }

  typed() {
    if (this.given) {
      this.given = null;
      this.fileBox.value = '';
    }
    this.say();
  }

  takeFile(file) {
    this.records.value = '';
    this.given = { blob: file, name: file.name, says: `the file ${file.name} (${sizeText(file.size)})` };
    this.say();
  }

  takeLongText(text, how) {
    this.records.value = '';
    this.fileBox.value = '';
    const blob = new Blob([text]);
    this.given = { blob, name: 'Records', says: `the ${sizeText(blob.size)} of records ${how}, too long to show in the box` };
    this.say();
  }

  // A file pasted or dropped is taken as if chosen; true when there was one.
  tookFileOf(data, event) {
    if (data.files.length === 0) return false;
    event.preventDefault();
    this.fileBox.value = '';
    this.takeFile(data.files[0]);
    return true;
  }

  pasted(event) {
    const data = event.clipboardData;
    if (!data || this.tookFileOf(data, event)) return;
    const text = data.getData('text/plain');
    if (tooLongForTheBox(text)) {
      event.preventDefault();
      this.takeLongText(text, 'pasted');
    }
  }

  dropped(event) {
    const data = event.dataTransfer;
    if (!data || this.tookFileOf(data, event)) return;
    // Text dropped into Records goes in as typed, unless it is too long.
    const text = data.getData('text/plain');
    const tooLong = tooLongForTheBox(text);
    if (event.target !== this.records || tooLong) {
      event.preventDefault();
      if (tooLong) this.takeLongText(text, 'dropped');
    }
  }

  say() {
    this.line.textContent = `CONVERT reads ${this.given ? this.given.says : 'the records in Records'}.`;
  }
}
