// Runs generated machines on sequences of reactions. Arguments are pairs of a
// main class and a file of reactions; each machine's trace is headed "== <class>".
// Each input line is one reaction: blank-separated inputs, "S" for a pure input
// S and "S=v" for a valued one. The outputs print through the machine's
// interface during the reaction; after it the harness prints the flags of each
// exec, then one line "--" followed by the new state (oc mode) or the value run
// returned (ssc mode).
import java.io.BufferedReader;
import java.lang.reflect.Method;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;

public class Harness {
   public static void main(String[] argv) throws Exception {
      for (int i = 0; i + 1 < argv.length; i += 2) {
         System.out.println("== " + argv[i]);
         try (BufferedReader in = Files.newBufferedReader(Paths.get(argv[i + 1]), StandardCharsets.UTF_8)) {
            runMachine(argv[i], in);
         } catch (java.lang.reflect.InvocationTargetException e) {
            // The trace ends here; the comparison names the machine.
            System.out.println("!! " + e.getCause());
         }
      }
      System.out.flush();
   }

   private static void runMachine(String className, BufferedReader in) throws Exception {
      Class<?> machineClass = Class.forName(className);
      Object machine = machineClass.getConstructor().newInstance();
      Method run = machineClass.getMethod("run");
      String line;
      while ((line = in.readLine()) != null) {
         for (String token : line.trim().split("\\s+")) {
            if (token.isEmpty()) {
               continue;
            }
            int eq = token.indexOf('=');
            String name = eq < 0 ? token : token.substring(0, eq);
            Method input = findInput(machineClass, "input" + name);
            if (input.getParameterCount() == 0) {
               input.invoke(machine);
            } else {
               input.invoke(machine, parse(input.getParameterTypes()[0], token.substring(eq + 1)));
            }
         }
         Object result = run.invoke(machine);
         printExecs(machineClass, machine);
         if (result == null) {
            Method state = machineClass.getMethod("getCurrentState");
            String stateClass = state.invoke(machine).getClass().getName();
            System.out.println("-- " + stateClass.substring(stateClass.lastIndexOf('_') + 1));
         } else {
            System.out.println("-- " + result);
         }
      }
   }

   // "exec <i>: <Start> <Active> <Kill> <Suspended>" for every exec the machine has.
   private static void printExecs(Class<?> machineClass, Object machine) throws Exception {
      Method get = machineClass.getMethod("getExecStatus", int.class);
      for (int i = 0;; i++) {
         ExecStatus e;
         try {
            e = (ExecStatus) get.invoke(machine, i);
         } catch (java.lang.reflect.InvocationTargetException end) {
            return;  // past the last exec, or a machine without execs
         }
         System.out.println("exec " + i + ": " + e.Start + " " + e.Active + " " + e.Kill + " " + e.Suspended);
      }
   }

   private static Method findInput(Class<?> c, String name) {
      for (Method m : c.getMethods()) {
         if (m.getName().equals(name)) {
            return m;
         }
      }
      throw new IllegalArgumentException("no input method " + name);
   }

   private static Object parse(Class<?> type, String text) {
      if (type == int.class) {
         return Integer.valueOf(text);
      } else if (type == boolean.class) {
         return Boolean.valueOf(text);
      } else if (type == float.class) {
         return Float.valueOf(text);
      } else if (type == double.class) {
         return Double.valueOf(text);
      }
      return text;
   }
}
