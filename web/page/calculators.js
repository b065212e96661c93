// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

// The three calculator regions: every rule is the C++ core's, which the
// module brings; this only moves texts between the boxes and it.
import { $, alertIn, clearAlerts } from './dom.js';

const boxInputs = [...document.querySelectorAll('[data-box]')];
// Boxes typed in before the module was ready keep what was typed.
const typedEarly = new Set();
for (const input of boxInputs) input.addEventListener('input', () => typedEarly.add(input), { once: true });

function showBoxes(boxes) {
  for (const input of boxInputs) input.value = boxes[input.dataset.box];
}

function press(page, button) {
  clearAlerts();
  const region = button.closest('section');
  const typed = {};
  for (const input of boxInputs) if (!input.readOnly) typed[input.dataset.box] = input.value;
  const outcome = page.press(button.dataset.operation, typed);
  showBoxes(outcome.boxes);
  for (const notice of outcome.notices) alertIn(region, notice);
  if (outcome.fault) alertIn(region, outcome.fault);
}

// Enter in a text box presses the button that works on it.
export function wireEnterKeys() {
  for (const input of document.querySelectorAll('[data-enter]')) {
    input.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.isComposing) {
        event.preventDefault();
        $(input.dataset.enter).click();
      }
    });
  }
}

// The DSLAM VLAN box of Find and Lists is there for the DSLAM calculator only.
export function wireCalculatorChoices() {
  for (const select of document.querySelectorAll('select.calculator')) {
    const update = () => {
      for (const element of select.closest('section').querySelectorAll('.dslam-only')) {
        element.hidden = select.value !== 'dslam';
      }
    };
    select.addEventListener('change', update);
    update();
  }
}

// Once the module is ready: the window's opening texts, and the buttons.
// Returns the CalculatorPage, whose network the Network region sets.
export function startCalculators(module) {
  const page = new module.CalculatorPage();
  const opening = page.boxes();
  for (const input of boxInputs) if (!typedEarly.has(input)) input.value = opening[input.dataset.box];
  for (const button of document.querySelectorAll('[data-operation]')) {
    button.addEventListener('click', () => press(page, button));
  }
  return page;
}
