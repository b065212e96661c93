// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// What stopped a list in a worker, in the words vlan-slot would use; the
// caller puts the input's name (and line) before it.
'use strict';

function whatStopped(error) {
  if (error instanceof DOMException && ['NotReadableError', 'NotFoundError'].includes(error.name)) {
    return 'the file could not be read; choose it again';
  }
  // An allocation the browser refused; the module says so itself.
  if (error instanceof RangeError) return 'out of memory';
  if (typeof WebAssembly.Exception === 'function' && error instanceof WebAssembly.Exception) {
    return 'stopped by an unknown error';
  }
  return `stopped: ${error?.message || error}`;
}
