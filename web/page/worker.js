// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Converts a list in the background: the module's ListConversion reads the
// input a megabyte at a time and cuts it into blocks of whole records; rows
// workers turn the blocks into rows side by side, and the rows go back to
// the ListConversion in input order, which gives exactly vlan-slot's CSV.
// The CSV goes to its output as it comes; only its first bytes stay, for
// the preview. Whatever stops a conversion, the page hears one outcome.
'use strict';

importScripts('vlan-tools.js', 'list_output.js', 'worker_errors.js');

const kPieceBytes = 1 << 20;
const kPreviewBytes = 64 * 1024;
const kPreviewRows = 20;
const kInFlightPerWorker = 2;
const loading = createVlanTools();
const helpers = [];
for (let i = 0; i < Math.min(2, self.navigator.hardwareConcurrency || 1); ++i) helpers.push(new Worker('rows_worker.js'));
let lists = 0;

const toFiles = outputsGoToFiles();
toFiles.then((yes) => self.postMessage({ kind: 'ready', largestInput: yes ? Infinity : kInMemoryBytes }));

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
    this.failure = null;
    // The settings (with the network file's bytes, which may be large) go
    // with each rows worker's first block of the list only.
    this.told = new Set();
    this.listeners = helpers.map((helper) => {
      const listener = (event) => this.arrived(event.data);
      const failed = (event) => {
        event.preventDefault();
        this.failure = new Error(event.message?.replace(/^Uncaught /, '') || 'a rows worker failed');
        this.wakeUp?.();
      };
      helper.addEventListener('message', listener);
      helper.addEventListener('error', failed);
      return { listener, failed };
    });
  }

  arrived({ id, rows, tally }) {
    this.waiting.set(id, { rows, tally });
    try {
      while (this.waiting.has(this.delivered)) {
        const done = this.waiting.get(this.delivered);
        this.waiting.delete(this.delivered++);
        // The ListConversion says whether the rows belong to the output.
        if (this.conversion.blockDone(done.tally)) this.output(done.rows);
      }
    } catch (error) {
      this.failure = error;
    }
    this.wakeUp?.();
  }

  // Sends every waiting block, pausing while the workers are busy enough.
  async sendQueued() {
    for (let block; (block = this.conversion.nextBlock()) !== null;) {
      while (this.sent - this.delivered >= helpers.length * kInFlightPerWorker) await this.settled();
      const helper = helpers[this.sent % helpers.length];
      const first = !this.told.has(helper);
      this.told.add(helper);
      helper.postMessage({
        list: this.list, ...(first ? { settings: this.settings, headerFields: this.conversion.headerFields() } : {}),
        id: this.sent++, records: block.records, firstLine: block.firstLine,
      }, [block.records.buffer]);
    }
  }

  // Until a block comes back; a rows worker that failed stops the list.
  async settled() {
    if (!this.failure) await new Promise((resolve) => { this.wakeUp = resolve; });
    if (this.failure) throw this.failure;
  }

  async finish() {
    while (this.delivered < this.sent) await this.settled();
  }

  close() {
    helpers.forEach((helper, i) => {
      helper.removeEventListener('message', this.listeners[i].listener);
      helper.removeEventListener('error', this.listeners[i].failed);
    });
  }
}

// Keeps the output's first bytes, for the preview.
class FirstBytes {
  constructor(limit) {
    this.bytes = new Uint8Array(limit);
    this.length = 0;
  }

  take(chunk) {
    const part = chunk.subarray(0, this.bytes.length - this.length);
    this.bytes.set(part, this.length);
    this.length += part.length;
  }

  get kept() { return this.bytes.subarray(0, this.length); }
}

async function convert(module, { settings, input, outputName }) {
  const output = (await toFiles) ? await FileOutput.open(outputName) : new MemoryOutput();
  let conversion = null;
  let dispatch = null;
  try {
    conversion = new module.ListConversion(settings);
    const first = new FirstBytes(kPreviewBytes);
    const write = (bytes) => {
      if (bytes.length === 0) return;
      first.take(bytes);
      output.write(bytes);
    };
    // A block's rows go out after what the ListConversion wrote before them.
    const take = () => write(conversion.takeOutput());
    dispatch = helpers.length > 0 ? new Dispatch(conversion, settings, ++lists, (rows) => { take(); write(rows); }) : null;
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
    if (error && output.size === 0) {
      output.abandon();
      return { kind: 'failed', error };
    }
    const hasHeader = conversion.hasHeaderRow();
    const preview = module.previewRows(first.kept, settings.delimiter, kPreviewRows);
    return {
      kind: 'done',
      output: await output.close(),
      error,
      status: conversion.status(),
      rows: conversion.rows(),
      preview,
      hasHeader,
      // Rows too long for the preview's bytes are left out of it.
      previewLeavesOut: preview.length < Math.min(kPreviewRows + 1, conversion.rows() + (hasHeader ? 1 : 0)),
    };
  } catch (error) {
    output.abandon();
    throw error;
  } finally {
    dispatch?.close();
    conversion?.delete();
  }
}

// One conversion at a time: the page waits for each outcome.
self.addEventListener('message', async (event) => {
  const { settings, forget } = event.data;
  let outcome;
  try {
    if (forget) await forgetOutput(forget);
    outcome = await convert(await loading, event.data);
  } catch (error) {
    outcome = {
      kind: 'failed',
      error: error instanceof DOMException && error.name === 'QuotaExceededError'
        ? 'cannot write the output: the browser has no room left for it'
        : `${settings.inputName}: ${whatStopped(error)}`,
    };
  }
  self.postMessage(outcome);
});
