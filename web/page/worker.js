// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Converts a list in the background: the module's ListConversion reads the
// input a megabyte at a time and cuts it into blocks of whole records; rows
// workers turn the blocks into rows side by side, and the rows go back to
// the ListConversion in input order, which gives exactly vlan-slot's CSV.
'use strict';

importScripts('vlan-tools.js');

const kPieceBytes = 1 << 20;
const kPreviewBytes = 64 * 1024;
const kPreviewRows = 20;
const kInFlightPerWorker = 2;
const loading = createVlanTools();
const helpers = [];
for (let i = 0; i < Math.min(2, self.navigator.hardwareConcurrency || 1); ++i) helpers.push(new Worker('rows_worker.js'));
let lists = 0;

// Hands blocks to the rows workers and gives their rows back in order.
class Dispatch {
  constructor(conversion, settings, list, output) {
    this.conversion = conversion;
    this.output = output;
    this.settings = settings;
    this.list = list;
    this.sent = 0;
    this.delivered = 0;
    this.waiting = new Map();
    this.wakeUp = null;
    this.listeners = helpers.map((helper) => {
      const listener = (event) => this.arrived(event.data);
      helper.addEventListener('message', listener);
      return listener;
    });
  }

  arrived({ id, rows, tally }) {
    this.waiting.set(id, { rows, tally });
    while (this.waiting.has(this.delivered)) {
      const done = this.waiting.get(this.delivered);
      this.waiting.delete(this.delivered++);
      // The ListConversion says whether the rows belong to the output.
      if (this.conversion.blockDone(done.tally)) this.output(done.rows);
    }
    this.wakeUp?.();
  }

  // Sends every waiting block, pausing while the workers are busy enough.
  async sendQueued() {
    for (let block; (block = this.conversion.nextBlock()) !== null;) {
      while (this.sent - this.delivered >= helpers.length * kInFlightPerWorker) await this.settled();
      const helper = helpers[this.sent % helpers.length];
      helper.postMessage({
        list: this.list, settings: this.settings, headerFields: this.conversion.headerFields(),
        id: this.sent++, records: block.records, firstLine: block.firstLine,
      }, [block.records.buffer]);
    }
  }

  settled() { return new Promise((resolve) => { this.wakeUp = resolve; }); }

  async finish() {
    while (this.delivered < this.sent) await this.settled();
    helpers.forEach((helper, i) => helper.removeEventListener('message', this.listeners[i]));
  }
}

// The output's first bytes, for the preview.
function firstBytes(chunks, limit) {
  const parts = [];
  let length = 0;
  for (const chunk of chunks) {
    if (length >= limit) break;
    const part = chunk.subarray(0, limit - length);
    parts.push(part);
    length += part.length;
  }
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) { bytes.set(part, at); at += part.length; }
  return bytes;
}

self.addEventListener('message', async (event) => {
  const { settings, input } = event.data;
  const module = await loading;
  const conversion = new module.ListConversion(settings);
  try {
    const chunks = [];
    const take = () => {
      const bytes = conversion.takeOutput();
      if (bytes.length > 0) chunks.push(bytes);
    };
    // A block's rows go out after what the ListConversion wrote before them.
    const output = (rows) => {
      take();
      if (rows.length > 0) chunks.push(rows);
    };
    const dispatch = helpers.length > 0 ? new Dispatch(conversion, settings, ++lists, output) : null;
    const work = async () => {
      if (dispatch) await dispatch.sendQueued(); else conversion.workQueued();
      take();
    };
    for (let at = 0; at < input.size && !conversion.stopped(); at += kPieceBytes) {
      conversion.push(new Uint8Array(await input.slice(at, at + kPieceBytes).arrayBuffer()));
      await work();
      self.postMessage({ kind: 'progress', done: Math.min(1, (at + kPieceBytes) / input.size) });
    }
    conversion.finish();
    await work();
    if (dispatch) await dispatch.finish();
    conversion.close();
    take();
    const error = conversion.error();
    if (error && chunks.length === 0) {
      self.postMessage({ kind: 'failed', error });
      return;
    }
    self.postMessage({
      kind: 'done',
      chunks,
      error,
      status: conversion.status(),
      rows: conversion.rows(),
      preview: module.previewRows(firstBytes(chunks, kPreviewBytes), settings.delimiter, kPreviewRows),
      hasHeader: conversion.hasHeaderRow(),
      inputName: settings.inputName,
    }, chunks.map((chunk) => chunk.buffer));
  } finally {
    conversion.delete();
  }
});
