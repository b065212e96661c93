// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The list worker as the page sees it: a conversion starts, and ends in
// exactly one outcome, whatever happens to the worker on the way:
//   {kind: 'done', output, rows, status, error, preview, hasHeader, previewLeavesOut}
//   {kind: 'failed', error}      nothing written; error as vlan-slot says it
//   {kind: 'cancelled'}
// A worker that fails, ends in an error or is cancelled is let go (its
// memory may have grown to its limit), and the next conversion starts a new one.
import { sizeText } from './dom.js';

export class Conversions {
  constructor(onProgress) {
    this.onProgress = onProgress;
    this.worker = null;
    this.running = null;  // {settle, inputName} while a conversion runs
    this.previousOutput = null;
  }

  // Starts the worker ahead of the first conversion; resolves with the
  // largest input it takes (Infinity when its output goes to a file).
  start() {
    if (!this.worker) {
      this.worker = new Worker('worker.js');
      this.largestInput = new Promise((resolve) => { this.largestInputKnown = resolve; });
      this.worker.addEventListener('message', (event) => this.heard(event.data));
      this.worker.addEventListener('error', (event) => {
        event.preventDefault();
        this.fail(`stopped: ${(event.message || 'the list worker could not start').replace(/^Uncaught /, '')}`);
      });
      this.worker.addEventListener('messageerror', () => this.fail('stopped: the list worker\'s answer was lost'));
    }
    return this.largestInput;
  }

  // Resolves with the outcome. The previous conversion's output is given up.
  // An input larger than the worker takes is refused before it starts.
  run(settings, input) {
    const largestInput = this.start();
    return new Promise((settle) => {
      const running = { settle, inputName: settings.inputName };
      this.running = running;
      largestInput.then((largest) => {
        if (this.running !== running) return;  // cancelled meanwhile
        if (input.size > largest) {
          this.settle({ kind: 'failed', error: `${settings.inputName}: too large for this browser here (over ` +
            `${sizeText(largest)}); open the page from an https:// address in a current browser, or use vlan-slot` });
          return;
        }
        const outputName = `list-${Date.now()}-${Math.random().toString(36).slice(2)}.csv`;
        this.worker.postMessage({ settings, input, outputName, forget: this.previousOutput });
        this.previousOutput = outputName;
      });
    });
  }

  cancel() {
    this.end({ kind: 'cancelled' });
  }

  heard(message) {
    if (message.kind === 'ready') {
      this.largestInputKnown(message.largestInput);
    } else if (message.kind === 'progress') {
      this.onProgress(message.done);
    } else if (message.error) {
      this.end(message);
    } else {
      this.settle(message);
    }
  }

  fail(what) {
    this.largestInputKnown(Infinity);  // the conversion asked for will say what is wrong
    if (this.running) this.end({ kind: 'failed', error: `${this.running.inputName}: ${what}` });
    else this.letGo();
  }

  settle(outcome) {
    const running = this.running;
    this.running = null;
    running?.settle(outcome);
  }

  end(outcome) {
    this.letGo();
    this.settle(outcome);
  }

  letGo() {
    this.worker?.terminate();
    this.worker = null;
  }
}
