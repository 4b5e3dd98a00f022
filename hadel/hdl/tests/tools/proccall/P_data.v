// The package defines no constants: its data file is empty.
