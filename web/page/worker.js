// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Converts a list in the background: the input, a megabyte at a time, through
// the module's ListConversion, which gives exactly vlan-slot's CSV bytes.
'use strict';

importScripts('vlan-tools.js');

const kPieceBytes = 1 << 20;
const kPreviewRows = 20;
const loading = createVlanTools();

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
    take();  // the header row, when it is known before any record
    for (let at = 0; at < input.size; at += kPieceBytes) {
      const piece = new Uint8Array(await input.slice(at, at + kPieceBytes).arrayBuffer());
      conversion.push(piece);
      take();
      self.postMessage({ kind: 'progress', done: Math.min(1, (at + kPieceBytes) / input.size) });
    }
    conversion.finish();
    take();
    const error = conversion.error();
    if (conversion.status() === 2 && chunks.length === 0 && conversion.rows() === 0 && error) {
      self.postMessage({ kind: 'failed', error });
      return;
    }
    self.postMessage({
      kind: 'done',
      chunks,
      error,
      status: conversion.status(),
      rows: conversion.rows(),
      preview: conversion.preview(kPreviewRows),
      hasHeader: settings.column === 0 || settings.header,
      inputName: settings.inputName,
    }, chunks.map((chunk) => chunk.buffer));
  } finally {
    conversion.delete();
  }
});
