// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// Where the list worker writes a list's CSV as it is made. A file of the
// page's own (the origin private file system) keeps memory flat however long
// the list; a browser without one (or a page not served over https) keeps
// the output in memory, so it takes only inputs up to kInMemoryBytes.
'use strict';

const kInMemoryBytes = 64 * 1024 * 1024;
const kOutputFolder = 'lists';
// Outputs left behind by visits that ended long ago.
const kStaleAfterMs = 24 * 60 * 60 * 1000;

async function outputFolder() {
  const root = await navigator.storage.getDirectory();
  return root.getDirectoryHandle(kOutputFolder, { create: true });
}

// Whether outputs can go to files; and the old ones go.
async function outputsGoToFiles() {
  try {
    if (!self.FileSystemFileHandle || !('createSyncAccessHandle' in FileSystemFileHandle.prototype)) return false;
    const folder = await outputFolder();
    for await (const [name, handle] of folder.entries()) {
      if (handle.kind !== 'file') continue;
      try {
        if (Date.now() - (await handle.getFile()).lastModified > kStaleAfterMs) await folder.removeEntry(name);
      } catch {
        // in use by another tab, or gone already
      }
    }
    return true;
  } catch {
    return false;
  }
}

async function forgetOutput(name) {
  try {
    await (await outputFolder()).removeEntry(name);
  } catch {
    // never written, or gone already
  }
}

class FileOutput {
  static async open(name) {
    const output = new FileOutput();
    output.handle = await (await outputFolder()).getFileHandle(name, { create: true });
    output.access = await output.handle.createSyncAccessHandle();
    output.access.truncate(0);
    output.size = 0;
    return output;
  }

  // A write cut short is the storage's quota reached.
  write(bytes) {
    if (this.access.write(bytes, { at: this.size }) !== bytes.length) {
      throw new DOMException('the storage is full', 'QuotaExceededError');
    }
    this.size += bytes.length;
  }

  async close() {
    this.access.flush();
    this.access.close();
    return this.handle.getFile();
  }

  abandon() {
    this.access.close();
  }
}

class MemoryOutput {
  constructor() {
    this.parts = [];
    this.size = 0;
  }

  write(bytes) {
    this.parts.push(bytes);
    this.size += bytes.length;
  }

  async close() {
    return new Blob(this.parts, { type: 'text/csv' });
  }

  abandon() {
    this.parts = [];
  }
}
